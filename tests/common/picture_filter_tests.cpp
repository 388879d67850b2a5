// Resizing the pictures for a display scale: areas average, enlargements
// interpolate, flat colour stays flat, and nothing comes out in blocks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "picture_filter.h"

namespace {

using tvdesk::PixelRows;
using tvdesk::ResizePicture;

// One-channel rows without padding.
PixelRows Grey(int width, int height)
{
    return PixelRows{width, height, 1, width};
}

TEST(PictureFilter, FlatColourStaysFlatAtEverySizeAndRowPaddingIsKept)
{
    // Three channels, rows padded to four bytes as in a bitmap.
    const PixelRows from = {5, 3, 3, 16};
    std::vector<uint8_t> source(static_cast<size_t>(from.stride) * from.height, 0);
    for (int y = 0; y < from.height; ++y)
        for (int x = 0; x < from.width; ++x) {
            uint8_t *pixel = &source[static_cast<size_t>(y) * from.stride + x * 3];
            pixel[0] = 10, pixel[1] = 128, pixel[2] = 250;
        }
    for (const auto &size : {std::pair{5, 3}, std::pair{8, 5}, std::pair{3, 2}, std::pair{11, 7}}) {
        const PixelRows to = {size.first, size.second, 3, (size.first * 3 + 3) & ~3};
        const std::vector<uint8_t> out = ResizePicture(source, from, to);
        ASSERT_EQ(out.size(), static_cast<size_t>(to.stride) * to.height);
        for (int y = 0; y < to.height; ++y) {
            for (int x = 0; x < to.width; ++x) {
                const uint8_t *pixel = &out[static_cast<size_t>(y) * to.stride + x * 3];
                EXPECT_EQ(pixel[0], 10);
                EXPECT_EQ(pixel[1], 128);
                EXPECT_EQ(pixel[2], 250);
            }
            for (int pad = to.width * 3; pad < to.stride; ++pad)
                EXPECT_EQ(out[static_cast<size_t>(y) * to.stride + pad], 0);
        }
    }
}

TEST(PictureFilter, HalvingAveragesEachBlockAndTwoThirdsWeighsByArea)
{
    const std::vector<uint8_t> source = {0, 100, 200, 40,  //
                                         20, 60, 100, 0};
    EXPECT_EQ(ResizePicture(source, Grey(4, 2), Grey(2, 1)), (std::vector<uint8_t>{45, 85}));
    // 3 pixels into 2: each target pixel covers one and a half source pixels.
    const std::vector<uint8_t> row = {0, 90, 180};
    EXPECT_EQ(ResizePicture(row, Grey(3, 1), Grey(2, 1)), (std::vector<uint8_t>{30, 150}));
    // The same size gives the same picture.
    EXPECT_EQ(ResizePicture(source, Grey(4, 2), Grey(4, 2)), source);
}

TEST(PictureFilter, EnlargingInterpolatesWithoutRepeatingPixelsInBlocks)
{
    // A ramp enlarged 2.5 times: rising everywhere inside, flat only at the
    // ends, where there is nothing beyond to interpolate towards.
    std::vector<uint8_t> ramp;
    for (int x = 0; x < 8; ++x)
        ramp.push_back(static_cast<uint8_t>(x * 30));
    const std::vector<uint8_t> out = ResizePicture(ramp, Grey(8, 1), Grey(20, 1));
    ASSERT_EQ(out.size(), 20u);
    for (size_t x = 2; x + 2 < out.size(); ++x)
        EXPECT_LT(out[x - 1], out[x]) << x;
    EXPECT_EQ(out.front(), 0);
    EXPECT_EQ(out.back(), 210);
}

TEST(PictureFilter, RefusesLayoutsThatDoNotFit)
{
    const std::vector<uint8_t> source(12, 7);
    EXPECT_TRUE(ResizePicture(source, Grey(4, 4), Grey(2, 2)).empty()) << "source shorter than its rows";
    EXPECT_TRUE(ResizePicture(source, Grey(4, 3), Grey(0, 2)).empty());
    EXPECT_TRUE(ResizePicture(source, Grey(4, 3), PixelRows{2, 2, 3, 6}).empty()) << "channel counts differ";
    EXPECT_TRUE(ResizePicture(source, PixelRows{4, 3, 1, 3}, Grey(2, 2)).empty()) << "stride below the width";
}

}  // namespace
