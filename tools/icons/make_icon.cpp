// Writes the installer's window icon: one .ico file holding a 16 x 16 and a
// 32 x 32 image with a 256-colour palette. Drawn in code so that the build
// needs no binary art: a dark screen with a white play triangle.
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

struct Bytes {
    std::vector<uint8_t> data;
    void U8(unsigned v) { data.push_back(uint8_t(v)); }
    void U16(unsigned v) { U8(v & 0xFF); U8((v >> 8) & 0xFF); }
    void U32(uint32_t v) { U16(v & 0xFFFF); U16(v >> 16); }
};

// Palette indexes used by the drawing.
enum : uint8_t { kTransparent = 0, kFrame = 1, kScreen = 2, kPlay = 3, kStand = 4 };

struct Colour {
    uint8_t red, green, blue;
};

Colour PaletteColour(unsigned index)
{
    static const Colour named[] = {
        {0, 0, 0}, {40, 40, 48}, {24, 96, 200}, {255, 255, 255}, {120, 120, 128}};
    if (index < sizeof named / sizeof named[0])
        return named[index];
    // The rest: a grey ramp, so that the palette has its full 256 entries.
    uint8_t grey = uint8_t(index);
    return {grey, grey, grey};
}

// Pixel of an n x n image at (x, y), y counted from the top.
uint8_t Pixel(int n, int x, int y)
{
    int border = n / 16;
    int standTop = n - n / 4;
    if (y >= standTop) {
        bool stand = y >= n - n / 8 ? (x >= n / 4 && x < n - n / 4) : (x >= n / 2 - n / 16 - 1 && x <= n / 2 + n / 16);
        return stand ? kStand : kTransparent;
    }
    if (x < border || x >= n - border || y < border || y >= standTop - border)
        return kFrame;
    // Play triangle centred in the screen.
    int left = n * 3 / 8, right = n * 5 / 8 + 1;
    int top = n / 6 + 1, bottom = standTop - n / 6 - 1;
    int mid = (top + bottom) / 2, half = (bottom - top) / 2;
    if (x >= left && x < right && half > 0) {
        int reach = half - (x - left) * half / (right - left);
        if (y >= mid - reach && y <= mid + reach)
            return kPlay;
    }
    return kScreen;
}

std::vector<uint8_t> IconImage(int n)
{
    Bytes out;
    int xorStride = (n + 3) & ~3;
    int andStride = ((n + 31) / 32) * 4;
    // BITMAPINFOHEADER; the height counts the colour and the mask halves.
    out.U32(40);
    out.U32(uint32_t(n));
    out.U32(uint32_t(2 * n));
    out.U16(1);
    out.U16(8);
    out.U32(0);
    out.U32(uint32_t((xorStride + andStride) * n));
    out.U32(0);
    out.U32(0);
    out.U32(256);
    out.U32(0);
    for (unsigned i = 0; i < 256; ++i) {
        Colour c = PaletteColour(i);
        out.U8(c.blue);
        out.U8(c.green);
        out.U8(c.red);
        out.U8(0);
    }
    // Rows bottom-up.
    for (int y = n - 1; y >= 0; --y) {
        for (int x = 0; x < xorStride; ++x)
            out.U8(x < n ? Pixel(n, x, y) : 0);
    }
    for (int y = n - 1; y >= 0; --y) {
        std::vector<uint8_t> row(size_t(andStride), 0);
        for (int x = 0; x < n; ++x) {
            if (Pixel(n, x, y) == kTransparent)
                row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        }
        out.data.insert(out.data.end(), row.begin(), row.end());
    }
    return out.data;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-icon OUTPUT.ico\n");
        return 2;
    }
    const int sizes[] = {16, 32};
    std::vector<std::vector<uint8_t>> images;
    for (int n : sizes)
        images.push_back(IconImage(n));

    Bytes file;
    file.U16(0);
    file.U16(1);
    file.U16(unsigned(images.size()));
    uint32_t offset = uint32_t(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        file.U8(unsigned(sizes[i]));
        file.U8(unsigned(sizes[i]));
        file.U8(0);  // 256 colours are written as 0
        file.U8(0);
        file.U16(1);
        file.U16(8);
        file.U32(uint32_t(images[i].size()));
        file.U32(offset);
        offset += uint32_t(images[i].size());
    }
    for (const auto &image : images)
        file.data.insert(file.data.end(), image.begin(), image.end());

    FILE *out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    bool written = std::fwrite(file.data.data(), 1, file.data.size(), out) == file.data.size();
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "make-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
