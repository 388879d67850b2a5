/*
 * Builds a Windows icon file in memory and writes it in one go. An image is a header, its colour
 * rows and a one-bit mask; WriteIcoFile puts the directory in front of the finished images.
 * Numbers go through Bytes, so the result does not depend on the host's byte order.
 */
#include "ico_file.h"

#include <cstdio>

namespace icons {

namespace {

// Bytes in a mask row: one bit per pixel, padded to a multiple of 4. 16 pixels take 4 bytes, 48
// take 8.
int MaskStride(int n)
{
    return ((n + 31) / 32) * 4;
}

}  // namespace

void PutImageHeader(Bytes &out, int n, int bitsPerPixel, uint32_t imageBytes, unsigned paletteSize)
{
    out.U32(40);
    out.U32(uint32_t(n));
    out.U32(uint32_t(2 * n));
    out.U16(1);
    out.U16(unsigned(bitsPerPixel));
    out.U32(0);
    out.U32(imageBytes);
    out.U32(0);
    out.U32(0);
    out.U32(paletteSize);
    out.U32(0);
}

IconImage MakeBgraImage(int n, const std::vector<uint8_t> &bgraTopDown)
{
    const int maskStride = MaskStride(n);
    Bytes out;
    PutImageHeader(out, n, 32, uint32_t((4 * n + maskStride) * n), 0);
    // Rows bottom-up.
    for (int y = n - 1; y >= 0; --y)
        out.data.insert(out.data.end(), bgraTopDown.begin() + size_t(y) * n * 4,
                        bgraTopDown.begin() + size_t(y + 1) * n * 4);
    for (int y = n - 1; y >= 0; --y) {
        std::vector<uint8_t> row(size_t(maskStride), 0);
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < n; ++x)
            if (bgraTopDown[(size_t(y) * n + x) * 4 + 3] == 0)
                row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        out.data.insert(out.data.end(), row.begin(), row.end());
    }
    return IconImage{n, 32, out.data};
}

bool WriteIcoFile(const std::vector<IconImage> &images, const std::string &path, std::string *error)
{
    Bytes file;
    file.U16(0);
    file.U16(1);
    file.U16(unsigned(images.size()));
    // Image data starts after the 6-byte header and 16 bytes per entry: at 54 for three images.
    uint32_t offset = uint32_t(6 + 16 * images.size());
    for (const IconImage &image : images) {
        // 256 is written as 0, and so are 256 colours.
        file.U8(unsigned(image.size & 0xFF));
        file.U8(unsigned(image.size & 0xFF));
        file.U8(0);
        file.U8(0);
        file.U16(1);
        file.U16(unsigned(image.bitsPerPixel));
        file.U32(uint32_t(image.data.size()));
        file.U32(offset);
        offset += uint32_t(image.data.size());
    }
    for (const IconImage &image : images)
        file.data.insert(file.data.end(), image.data.begin(), image.data.end());

    FILE *out = std::fopen(path.c_str(), "wb");
    if (!out) {
        *error = "cannot create " + path;
        return false;
    }
    const bool written = std::fwrite(file.data.data(), 1, file.data.size(), out) == file.data.size();
    // fclose comes first in the test so that the file is closed either way and a failure to write
    // buffered data is noticed.
    if (std::fclose(out) != 0 || !written) {
        std::remove(path.c_str());
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace icons
