// Test helper: reads an uncompressed 24-bit BMP file and checks that its
// headers agree with each other and with the file's length.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BmpPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // top row first, 3 bytes a pixel

    // Channels 0..1 of the pixel at (x, y), y counted from the top.
    double red(int x, int y) const { return channel(x, y, 0); }
    double green(int x, int y) const { return channel(x, y, 1); }
    double blue(int x, int y) const { return channel(x, y, 2); }

private:
    double channel(int x, int y, int c) const
    {
        return rgb[(static_cast<size_t>(y) * width + x) * 3 + c] / 255.0;
    }
};

// Empty string on success, otherwise what is wrong with the file.
std::string ReadBmp24(const std::string &path, BmpPicture *picture);

// Relative luminance of a pixel, and the contrast ratio of two luminances.
double PixelLuminance(const BmpPicture &picture, int x, int y);
double ContrastRatio(double luminanceA, double luminanceB);
