// The installer's window icon: images with a 256-colour palette, drawn in
// code so that the build needs no binary art: a dark screen with a white
// play triangle.
#include "icon_art.h"

namespace icons {

namespace {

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

}  // namespace

IconImage InstallerIconImage(int n)
{
    Bytes out;
    int xorStride = (n + 3) & ~3;
    int andStride = ((n + 31) / 32) * 4;
    PutImageHeader(out, n, 8, uint32_t((xorStride + andStride) * n), 256);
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
    return IconImage{n, 8, out.data};
}

}  // namespace icons
