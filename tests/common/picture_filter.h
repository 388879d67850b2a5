// Resizing a picture for another display scale with a smooth filter: each
// pixel of a smaller picture is the area-weighted mean of the pixels it
// covers; a larger one is interpolated linearly between pixel centres. No
// pixel is ever merely repeated, so no blocks appear.
#pragma once

#include <cstdint>
#include <vector>

namespace tvdesk {

// Rows of 8-bit channels, `stride` bytes apart (at least width * channels).
struct PixelRows {
    int width;
    int height;
    int channels;
    int stride;
};

// The source's pixels at the target's size, in the target's row layout
// (same channel count); empty when a size is not positive, the channel
// counts differ or `source` is shorter than its layout says.
std::vector<uint8_t> ResizePicture(const std::vector<uint8_t> &source, const PixelRows &from,
                                   const PixelRows &to);

}  // namespace tvdesk
