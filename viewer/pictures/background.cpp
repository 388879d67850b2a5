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

struct DrawScale {
    int dpi;
    double factor;
    int columnLeft;
    int height;
};

// Tools panel: a diagonal gradient with faint diagonal stripes.
Colour PanelPixel(const DrawScale &scale, int x, int y)
{
    const double t = (x / double(scale.columnLeft) + y / double(scale.height)) / 2.0;
    const Colour base = Mix(kPanelTopLeft, kPanelBottomRight, t);
    const double stripe = 0.5 + 0.5 * std::sin((x + y) * 2.0 * kPi / (14.0 * scale.factor));
    return Scale(base, 0.94 + 0.12 * stripe);
}

// Right column: a dark vertical gradient with a sparse dot grid.
Colour ColumnPixel(const DrawScale &scale, int x, int y)
{
    const Colour base = Mix(kColumnTop, kColumnBottom, y / double(scale.height));
    const int pitch = ScaledLength(8, scale.dpi);
    const int first = ScaledLength(4, scale.dpi);
    const int dotSize = ScaledLength(1, scale.dpi);
    auto onDot = [&](int along) { return along % pitch >= first && along % pitch < first + dotSize; };
    const bool dot = onDot(x - scale.columnLeft) && onDot(y);
    return dot ? Mix(base, Colour{0.25, 0.25, 0.45}, 0.35) : base;
}

}  // namespace

int ScaledLength(int length, int dpi)
{
    // Halves round up, as MulDiv rounds them.
    return (length * dpi + kBaseDpi / 2) / kBaseDpi;
}

Image MakeBackground(int dpi)
{
    const DrawScale scale = {dpi, dpi / double(kBaseDpi), ScaledLength(kRightColumnLeft, dpi),
                         ScaledLength(kBackgroundHeight, dpi)};
    Image image(ScaledLength(kBackgroundWidth, dpi), scale.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = x < scale.columnLeft ? PanelPixel(scale, x, y) : ColumnPixel(scale, x, y);
    // A soft pink glow along the border between the two areas: 6 pixels
    // wide to the left, 3 to the right at 100 %.
    for (int y = 0; y < image.height; ++y) {
        for (int dx = int(std::floor(-7 * scale.factor)) + 1; dx < 4 * scale.factor; ++dx) {
            const int x = scale.columnLeft + dx;
            const double along = dx / scale.factor;
            const double strength = along < 0 ? 0.10 * (7 + along) / 7.0 : 0.20 * (4 - along) / 4.0;
            image.at(x, y) = Mix(image.at(x, y), kDivider, strength);
        }
    }
    return image;
}

}  // namespace pictures
