// A small RGB canvas for drawing the viewer's pictures: gradients, patterns
// and anti-aliased shapes, with colour channels from 0 to 1.
#pragma once

#include <functional>
#include <vector>

namespace pictures {

struct Colour {
    double r;
    double g;
    double b;
};

Colour Mix(const Colour &a, const Colour &b, double t);
Colour Scale(const Colour &c, double factor);
// Relative luminance (sRGB), 0 for black to 1 for white.
double Luminance(const Colour &c);

struct Image {
    int width;
    int height;
    std::vector<Colour> pixels;  // row by row, top row first

    Image(int w, int h);
    Colour &at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Colour &at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// True for points (in pixel units, pixel centres at .5) inside a shape.
using Shape = std::function<bool(double x, double y)>;

// Paints `colour` over the shape with the given opacity; edges are
// anti-aliased by sampling every pixel of the bounding box 4 × 4 times.
void FillShape(Image &image, const Shape &shape, int left, int top, int right, int bottom,
               const Colour &colour, double opacity);

Shape RoundedRect(double left, double top, double right, double bottom, double radius);
Shape Ring(const Shape &outer, const Shape &inner);
Shape Segment(double x1, double y1, double x2, double y2, double halfWidth);
Shape Triangle(double x1, double y1, double x2, double y2, double x3, double y3);
Shape Ellipse(double cx, double cy, double rx, double ry);

}  // namespace pictures
