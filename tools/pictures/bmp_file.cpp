/*
 * Builds a whole BMP file in memory, headers first and then the pixel rows, and writes it in one
 * call. Encode does the layout through the little-endian Put helpers, and WriteBmp deals with the
 * file and its errors.
 */
#include "bmp_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace pictures {

namespace {

const uint32_t kFileHeaderSize = 14;
const uint32_t kInfoHeaderSize = 40;
const uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch

void Put16(std::vector<uint8_t> &out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

// Lowest byte first, whatever the host's byte order: 54 is stored as 36 00 00 00 in hex.
void Put32(std::vector<uint8_t> &out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// Clamped before scaling, since a colour outside 0 to 1 would not fit a byte; 0.5 gives 127.5 and
// rounds to 128.
uint8_t Channel(double value)
{
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

std::vector<uint8_t> Encode(const Image &image)
{
    // Rounds the row up to a multiple of four: 505 pixels need 1515 bytes and take 1516.
    const uint32_t rowBytes = (static_cast<uint32_t>(image.width) * 3 + 3) & ~3u;
    const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(image.height);
    std::vector<uint8_t> out;
    out.reserve(kFileHeaderSize + kInfoHeaderSize + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, kFileHeaderSize + kInfoHeaderSize + pixelBytes);
    Put32(out, 0);
    // Offset of the pixel data: 14 + 40 = 54, as a 24-bit image has no palette.
    Put32(out, kFileHeaderSize + kInfoHeaderSize);
    Put32(out, kInfoHeaderSize);
    Put32(out, static_cast<uint32_t>(image.width));
    Put32(out, static_cast<uint32_t>(image.height));  // positive: bottom row first
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);  // no compression
    Put32(out, pixelBytes);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = image.height - 1; y >= 0; --y) {
        const size_t rowStart = out.size();
        for (int x = 0; x < image.width; ++x) {
            const Colour &c = image.at(x, y);
            // BMP stores each pixel as blue, green, red.
            out.push_back(Channel(c.b));
            out.push_back(Channel(c.g));
            out.push_back(Channel(c.r));
        }
        // Fills the row with zero bytes up to rowBytes; the sizes in the headers count this
        // padding.
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}

}  // namespace

bool WriteBmp(const Image &image, const std::string &path, std::string *error)
{
    if (image.width <= 0 || image.height <= 0) {
        *error = "empty image";
        return false;
    }
    const std::vector<uint8_t> bytes = Encode(image);
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file) {
        *error = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Saved at once because fclose may overwrite errno.
    const int writeErrno = errno;
    // fclose flushes buffered bytes, so a full disk may show up only here, after fwrite has
    // reported success.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        *error = "cannot write " + path + ": " + std::strerror(written ? errno : writeErrno);
        // Comes after the message is built, since remove may change errno, and after the close,
        // since Windows does not delete a file this program still holds open.
        std::remove(path.c_str());
        return false;
    }
    return true;
}

}  // namespace pictures
