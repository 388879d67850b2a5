#include <cmath>

#include "pictures.h"

namespace pictures {

namespace {

const double kPi = 3.14159265358979323846;
// Dark, because the tools panel's labels are yellow, green and red (which
// need a dark ground) as well as blue and purple (which no single ground
// suits better than a dark one).
const Colour kPanelTopLeft = {0.06, 0.07, 0.17};
const Colour kPanelBottomRight = {0.14, 0.06, 0.20};
const Colour kColumnTop = {0.04, 0.05, 0.14};
const Colour kColumnBottom = {0.09, 0.04, 0.16};
const Colour kDivider = {1.00, 0.50, 0.75};

// Tools panel: a diagonal gradient with faint diagonal stripes.
Colour PanelPixel(int x, int y)
{
    const double t = (x / double(kRightColumnLeft) + y / double(kBackgroundHeight)) / 2.0;
    const Colour base = Mix(kPanelTopLeft, kPanelBottomRight, t);
    const double stripe = 0.5 + 0.5 * std::sin((x + y) * 2.0 * kPi / 14.0);
    return Scale(base, 0.94 + 0.12 * stripe);
}

// Right column: a dark vertical gradient with a sparse dot grid.
Colour ColumnPixel(int x, int y)
{
    const Colour base = Mix(kColumnTop, kColumnBottom, y / double(kBackgroundHeight));
    const bool dot = (x - kRightColumnLeft) % 8 == 4 && y % 8 == 4;
    return dot ? Mix(base, Colour{0.25, 0.25, 0.45}, 0.35) : base;
}

}  // namespace

Image MakeBackground()
{
    Image image(kBackgroundWidth, kBackgroundHeight);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = x < kRightColumnLeft ? PanelPixel(x, y) : ColumnPixel(x, y);
    // A soft pink glow along the border between the two areas.
    for (int y = 0; y < image.height; ++y) {
        for (int dx = -6; dx <= 3; ++dx) {
            const int x = kRightColumnLeft + dx;
            const double strength = dx < 0 ? 0.10 * (7 + dx) / 7.0 : 0.20 * (4 - dx) / 4.0;
            image.at(x, y) = Mix(image.at(x, y), kDivider, strength);
        }
    }
    return image;
}

}  // namespace pictures
