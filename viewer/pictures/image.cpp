/*
 * Provides the colour arithmetic, the canvas and the shapes that pictures are built from. A shape
 * is a function that tells whether a point lies inside, so FillShape can paint any of them, and
 * Ring can combine two, without knowing their geometry.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

double Linear(double channel)
{
    // Undoes the sRGB curve, as the luminance weights apply to linear light: a channel of 0.5
    // becomes about 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

const int kSamples = 4;

}  // namespace

Colour Mix(const Colour &a, const Colour &b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Scale(const Colour &c, double factor)
{
    return {c.r * factor, c.g * factor, c.b * factor};
}

double Luminance(const Colour &c)
{
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

Image::Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, Colour{0, 0, 0}) {}

void FillShape(Image &image, const Shape &shape, int left, int top, int right, int bottom,
               const Colour &colour, double opacity)
{
    // Cuts the box to the canvas, because at() checks no bounds.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image.width);
    bottom = std::min(bottom, image.height);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += shape(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples) ? 1 : 0;
            if (hits == 0)
                continue;
            // 8 hits of 16 at opacity 0.95 move the pixel 0.475 of the way to the colour.
            const double coverage = static_cast<double>(hits) / (kSamples * kSamples);
            image.at(x, y) = Mix(image.at(x, y), colour, coverage * opacity);
        }
    }
}

Shape RoundedRect(double left, double top, double right, double bottom, double radius)
{
    return [=](double x, double y) {
        if (x < left || x > right || y < top || y > bottom)
            return false;
        // Finds the nearest point of the inner rectangle that the corner centres span, so the
        // distance test trims only the corners. The radius must not exceed half of either side, or
        // the limits of the clamp would cross.
        const double cx = std::clamp(x, left + radius, right - radius);
        const double cy = std::clamp(y, top + radius, bottom - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    };
}

Shape Ring(const Shape &outer, const Shape &inner)
{
    // Captures copies of both shapes, so temporaries may be passed in.
    return [=](double x, double y) { return outer(x, y) && !inner(x, y); };
}

Shape Segment(double x1, double y1, double x2, double y2, double halfWidth)
{
    return [=](double x, double y) {
        const double dx = x2 - x1;
        const double dy = y2 - y1;
        const double lengthSquared = dx * dx + dy * dy;
        // t is the place of the nearest point along the line; limiting it to 0..1 gives round
        // ends, and a segment without length becomes a disc.
        double t = lengthSquared > 0 ? ((x - x1) * dx + (y - y1) * dy) / lengthSquared : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double px = x1 + t * dx - x;
        const double py = y1 + t * dy - y;
        return px * px + py * py <= halfWidth * halfWidth;
    };
}

Shape Triangle(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return [=](double x, double y) {
        const double d1 = (x - x2) * (y1 - y2) - (x1 - x2) * (y - y2);
        const double d2 = (x - x3) * (y2 - y3) - (x2 - x3) * (y - y3);
        const double d3 = (x - x1) * (y3 - y1) - (x3 - x1) * (y - y1);
        // Each d tells on which side of one edge the point lies. Mixed signs mean outside, so the
        // corners may be given in either turning direction, and points on the outline count as
        // inside.
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        return !(negative && positive);
    };
}

Shape Ellipse(double cx, double cy, double rx, double ry)
{
    return [=](double x, double y) {
        const double nx = (x - cx) / rx;
        const double ny = (y - cy) / ry;
        return nx * nx + ny * ny <= 1.0;
    };
}

}  // namespace pictures
