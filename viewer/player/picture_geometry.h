// Where a picture goes in the player's window, and which of an HLS stream's
// variants fits the window best: portable arithmetic on sizes in pixels.
#pragma once

#include <cstddef>
#include <vector>

struct PictureSize {
    int width;
    int height;
};

struct PictureRect {
    int x;
    int y;
    int width;
    int height;
};

// The largest rectangle of the picture's display shape (its size times its
// sample aspect ratio; 0/x or x/0 counts as square samples) inside `area`,
// centred: the rest are the black bars. Empty when `area` or the picture is.
PictureRect FitPicture(PictureSize picture, int sampleAspectNum, int sampleAspectDen, PictureSize area);

// The index of the variant that fits `area` best: the largest (by pixels)
// whose width and height are both within it, else the smallest. `variants`
// must not be empty; ties keep the first.
std::size_t ChooseVariant(const std::vector<PictureSize> &variants, PictureSize area);
