#include <algorithm>
#include <cmath>

#include "icon_art.h"
#include "image.h"

namespace icons {

namespace {

using pictures::Colour;
using pictures::Image;
using pictures::Shape;

// The cover picture's colours, so that icon and window belong together.
const Colour kFrame = {0.92, 0.94, 1.00};
const Colour kScreenEdge = {0.02, 0.03, 0.10};
const Colour kScreenCentre = {0.13, 0.32, 0.60};
const Colour kPlay = {1.00, 0.50, 0.75};
const Colour kOpaque = {1.0, 1.0, 1.0};

// One layer of the drawing, in units of a 32-pixel design.
struct Layer {
    Shape shape;
    Colour colour;
    double opacity;
};

}  // namespace

IconImage ViewerIconImage(int n)
{
    const double u = n / 32.0;
    const Layer layers[] = {
        // Antennae with pink tips.
        {pictures::Segment(16 * u, 8 * u, 9.5 * u, 2.5 * u, 1.1 * u), kFrame, 1.0},
        {pictures::Segment(16 * u, 8 * u, 22.5 * u, 2.5 * u, 1.1 * u), kFrame, 1.0},
        {pictures::Ellipse(9.5 * u, 2.5 * u, 1.9 * u, 1.9 * u), kPlay, 1.0},
        {pictures::Ellipse(22.5 * u, 2.5 * u, 1.9 * u, 1.9 * u), kPlay, 1.0},
        // Feet.
        {pictures::Segment(10 * u, 27 * u, 8 * u, 30.5 * u, 1.2 * u), kFrame, 1.0},
        {pictures::Segment(22 * u, 27 * u, 24 * u, 30.5 * u, 1.2 * u), kFrame, 1.0},
        // The set, its screen with a glow, the play mark.
        {pictures::RoundedRect(1.5 * u, 8 * u, 30.5 * u, 28 * u, 4 * u), kFrame, 1.0},
        {pictures::RoundedRect(4 * u, 10.5 * u, 28 * u, 25.5 * u, 2.5 * u), kScreenEdge, 1.0},
        {pictures::Ellipse(16 * u, 18 * u, 10 * u, 6.5 * u), kScreenCentre, 0.8},
        {pictures::Triangle(13 * u, 13.5 * u, 13 * u, 22.5 * u, 21 * u, 18 * u), kPlay, 1.0},
    };
    // Colours drawn over black and the coverage drawn apart: dividing the
    // one by the other gives straight colours with soft edges.
    Image colour(n, n);
    Image coverage(n, n);
    for (const Layer &layer : layers) {
        pictures::FillShape(colour, layer.shape, 0, 0, n, n, layer.colour, layer.opacity);
        pictures::FillShape(coverage, layer.shape, 0, 0, n, n, kOpaque, layer.opacity);
    }
    std::vector<uint8_t> bgra(size_t(n) * n * 4, 0);
    auto channel = [](double v) { return uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const double alpha = coverage.at(x, y).r;
            if (alpha <= 0)
                continue;
            const Colour &c = colour.at(x, y);
            uint8_t *pixel = &bgra[(size_t(y) * n + x) * 4];
            pixel[0] = channel(c.b / alpha);
            pixel[1] = channel(c.g / alpha);
            pixel[2] = channel(c.r / alpha);
            pixel[3] = channel(alpha);
        }
    }
    return MakeBgraImage(n, bgra);
}

}  // namespace icons
