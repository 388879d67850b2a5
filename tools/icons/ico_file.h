// The .ico container: images of several sizes in one file, each a
// BITMAPINFOHEADER image with its AND mask, as Windows loads them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace icons {

struct IconImage {
    int size;                   // width and height in pixels
    int bitsPerPixel;           // 8 (with a palette) or 32 (with alpha)
    std::vector<uint8_t> data;  // header, palette, colour rows, mask rows
};

// Little-endian byte writer.
struct Bytes {
    std::vector<uint8_t> data;
    void U8(unsigned v) { data.push_back(uint8_t(v)); }
    void U16(unsigned v) { U8(v & 0xFF); U8((v >> 8) & 0xFF); }
    void U32(uint32_t v) { U16(v & 0xFFFF); U16(v >> 16); }
};

// The BITMAPINFOHEADER of an n x n icon image; its height counts the colour
// and the mask halves.
void PutImageHeader(Bytes &out, int n, int bitsPerPixel, uint32_t imageBytes, unsigned paletteSize);

// A 32-bit image from straight (not premultiplied) BGRA pixels, top row
// first; the mask marks the fully transparent ones.
IconImage MakeBgraImage(int n, const std::vector<uint8_t> &bgraTopDown);

// False, with the reason in *error, when the file cannot be written whole.
bool WriteIcoFile(const std::vector<IconImage> &images, const std::string &path, std::string *error);

}  // namespace icons
