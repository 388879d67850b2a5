/*
 * Pure integer arithmetic on sizes, without shared state. One function places a picture centred in
 * an area, rounding to whole pixels; the other picks a stream variant by pixel count, computed in
 * 64 bits so that the product cannot overflow an int.
 */
#include "picture_geometry.h"

#include <cstdint>

namespace {

std::int64_t Pixels(PictureSize size) { return static_cast<std::int64_t>(size.width) * size.height; }

}  // namespace

PictureRect FitPicture(PictureSize picture, int sampleAspectNum, int sampleAspectDen, PictureSize area)
{
    if (area.width <= 0 || area.height <= 0 || picture.width <= 0 || picture.height <= 0)
        return {0, 0, 0, 0};
    if (sampleAspectNum <= 0 || sampleAspectDen <= 0)
        sampleAspectNum = sampleAspectDen = 1;
    // The display shape as a fraction shapeW / shapeH, in 64 bits: sizes and
    // aspect ratios come from the stream.
    const std::int64_t shapeW = static_cast<std::int64_t>(picture.width) * sampleAspectNum;
    const std::int64_t shapeH = static_cast<std::int64_t>(picture.height) * sampleAspectDen;
    std::int64_t width = area.width;
    // Full width is tried first, the height rounded to nearest: 1920x1080 with square samples in
    // 504x420 gives (504 * 1080 + 960) / 1920 = 284, placed at y = (420 - 284) / 2 = 68.
    std::int64_t height = (width * shapeH + shapeW / 2) / shapeW;
    if (height > area.height) {
        height = area.height;
        width = (height * shapeW + shapeH / 2) / shapeH;
    }
    // An extremely narrow or flat shape can round to 0, which callers would take for no picture.
    if (width < 1)
        width = 1;
    if (height < 1)
        height = 1;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    return {(area.width - w) / 2, (area.height - h) / 2, w, h};
}

std::size_t ChooseVariant(const std::vector<PictureSize> &variants, PictureSize area)
{
    // The size of the list stands for "none fits yet".
    std::size_t fitting = variants.size();
    std::size_t smallest = 0;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const PictureSize &variant = variants[i];
        if (Pixels(variant) < Pixels(variants[smallest]))
            smallest = i;
        if (variant.width <= area.width && variant.height <= area.height &&
            (fitting == variants.size() || Pixels(variant) > Pixels(variants[fitting])))
            fitting = i;
    }
    return fitting != variants.size() ? fitting : smallest;
}
