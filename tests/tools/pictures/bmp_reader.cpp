/*
 * Turns a BMP file into RGB rows and measures how bright its pixels are. ReadBmp24 loads the whole
 * file, tests the header fields in turn and writes to the picture only after the last test, so a
 * refused file leaves it unchanged. PixelLuminance works on the decoded channels, and two such
 * luminances go into ContrastRatio.
 */
#include "bmp_reader.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

uint32_t Get32(const std::vector<uint8_t> &b, size_t at)
{
    // The top byte is widened first: 0x80 or more shifted by 24 would not fit an int.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

uint16_t Get16(const std::vector<uint8_t> &b, size_t at)
{
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

double Linear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

std::string ReadBmp24(const std::string &path, BmpPicture *picture)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "cannot open " + path;
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size test comes first because the header reads below rely on 54 bytes being there.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        return "no BMP signature";
    if (Get32(b, 2) != b.size())
        return "file size field " + std::to_string(Get32(b, 2)) + " != " + std::to_string(b.size());
    const uint32_t offset = Get32(b, 10);
    if (Get32(b, 14) != 40)
        return "not a BITMAPINFOHEADER";
    const int32_t width = static_cast<int32_t>(Get32(b, 18));
    const int32_t height = static_cast<int32_t>(Get32(b, 22));
    if (width <= 0 || height == 0)
        return "bad dimensions";
    if (Get16(b, 26) != 1 || Get16(b, 28) != 24 || Get32(b, 30) != 0)
        return "not uncompressed 24-bit";
    const bool bottomUp = height > 0;
    const int rows = bottomUp ? height : -height;
    // Stored rows are padded to a multiple of 4 bytes: 671 pixels take 2013 bytes, stored as 2016.
    const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) & ~size_t(3);
    if (offset < 54 || offset + rowBytes * rows != b.size())
        return "pixel data does not fill the file exactly";
    picture->width = width;
    picture->height = rows;
    picture->rgb.assign(static_cast<size_t>(width) * rows * 3, 0);
    for (int y = 0; y < rows; ++y) {
        const size_t row = offset + rowBytes * (bottomUp ? rows - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            uint8_t *out = &picture->rgb[(static_cast<size_t>(y) * width + x) * 3];
            // The file stores blue, green, red.
            out[0] = b[row + x * 3 + 2];
            out[1] = b[row + x * 3 + 1];
            out[2] = b[row + x * 3];
        }
    }
    return std::string();
}

double PixelLuminance(const BmpPicture &picture, int x, int y)
{
    return 0.2126 * Linear(picture.red(x, y)) + 0.7152 * Linear(picture.green(x, y)) +
           0.0722 * Linear(picture.blue(x, y));
}

double ContrastRatio(double a, double b)
{
    // The brighter value goes on top, so argument order does not matter; 1 against 0 gives 21.
    return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05);
}
