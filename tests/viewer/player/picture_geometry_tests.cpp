/*
 * Checks how a picture is fitted into an area and how one of several picture sizes is chosen for
 * it. Rows of inputs go through FitPicture, and ExpectRect compares the four numbers of each
 * result under the row's label, so a failing row names itself and the later rows still run.
 * ChooseVariant is checked by the index it returns into an unsorted list.
 */
#include "picture_geometry.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char *what;
    PictureSize picture;
    int sarNum;
    int sarDen;
    PictureSize area;
    PictureRect expected;
};

void ExpectRect(const PictureRect &actual, const PictureRect &expected, const char *what)
{
    EXPECT_EQ(actual.x, expected.x) << what;
    EXPECT_EQ(actual.y, expected.y) << what;
    EXPECT_EQ(actual.width, expected.width) << what;
    EXPECT_EQ(actual.height, expected.height) << what;
}

TEST(PictureGeometry, ThePictureKeepsItsDisplayShapeWithBarsAround)
{
    // Sizes round to the nearest pixel while offsets round down: 320x180 in 640x200 gives 200 *
    // 320 / 180 = 355.6, so 356 wide, and x = (640 - 356) / 2 = 142.
    const FitCase cases[] = {
        {"16:9 in 16:9", {1280, 720}, 1, 1, {640, 360}, {0, 0, 640, 360}},
        {"16:9 in 4:3: bars above and below", {1280, 720}, 1, 1, {640, 480}, {0, 60, 640, 360}},
        {"16:9 in a wide area: bars left and right", {320, 180}, 1, 1, {640, 200}, {142, 0, 356, 200}},
        {"anamorphic 720x576 at 64:45 is 16:9", {720, 576}, 64, 45, {1024, 576}, {0, 0, 1024, 576}},
        {"unknown sample shape counts as square", {640, 480}, 0, 1, {800, 600}, {0, 0, 800, 600}},
        {"odd sizes centre by rounding down", {100, 100}, 1, 1, {301, 100}, {100, 0, 100, 100}},
        {"a huge picture in a tiny area", {4096, 2160}, 1, 1, {3, 1}, {0, 0, 2, 1}},
        {"no area", {1280, 720}, 1, 1, {0, 0}, {0, 0, 0, 0}},
        {"no picture", {0, 0}, 1, 1, {640, 360}, {0, 0, 0, 0}},
    };
    for (const FitCase &c : cases)
        ExpectRect(FitPicture(c.picture, c.sarNum, c.sarDen, c.area), c.expected, c.what);
}

TEST(PictureGeometry, TheLargestVariantWithinTheAreaElseTheSmallest)
{
    const std::vector<PictureSize> variants = {{1920, 1080}, {640, 360}, {1280, 720}, {426, 240}};
    EXPECT_EQ(ChooseVariant(variants, {1280, 720}), 2u);
    // One pixel short of 1280 rules that variant out although its height fits, which leaves
    // 640x360 at index 1.
    EXPECT_EQ(ChooseVariant(variants, {1279, 720}), 1u);
    EXPECT_EQ(ChooseVariant(variants, {3840, 2160}), 0u);
    EXPECT_EQ(ChooseVariant(variants, {400, 300}), 3u);  // none fits: the smallest
    // Both sides must fit: a tall narrow window takes the narrow variant.
    EXPECT_EQ(ChooseVariant(variants, {700, 2000}), 1u);
    EXPECT_EQ(ChooseVariant({{640, 360}}, {1, 1}), 0u);
}

}  // namespace
