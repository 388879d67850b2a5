/*
 * Builds the cover in layers on one canvas: the screen's glow with its scan lines, then a halo and
 * the television emblem blended over it. MakeCover takes the size from the display scale and runs
 * the layers in order. Scan lines fall on whole pixels from ScaledLength, while the emblem
 * multiplies its 100 % measures by a real factor and leaves fractional edges to the sampling in
 * FillShape.
 */
#include <cmath>

#include "pictures.h"

namespace pictures {

namespace {

const Colour kScreenCentre = {0.13, 0.32, 0.60};
const Colour kScreenEdge = {0.02, 0.03, 0.10};
const Colour kEmblemLine = {0.92, 0.94, 1.00};
const Colour kPlay = {1.00, 0.50, 0.75};
const Colour kGlow = {0.55, 0.75, 1.00};

// The screen: a radial glow, darker towards the corners, with scan lines
// (one pixel in three at 100 %).
void PaintScreen(Image &image, int dpi)
{
    const double cx = image.width / 2.0;
    const double cy = image.height * 0.45;
    // The centre lies above the middle, so the bottom corners are the farthest and set the reach:
    // 252 across and 231 down give about 342 at 100 %.
    const double reach = std::hypot(cx, image.height - cy);
    const int linePitch = ScaledLength(3, dpi);
    // At 96 dpi the pitch is 3 and row 2 of each three is dark; at 144 dpi the pitch is 5 and rows
    // 3 and 4 are.
    const int lineFrom = linePitch - ScaledLength(1, dpi);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const double d = std::hypot(x + 0.5 - cx, (y + 0.5 - cy) * 1.2) / reach;
            // The edge colour is reached at a d of about 0.79; the limit stops Mix from running
            // past it.
            const double t = std::min(1.0, d * d * 1.6);
            const Colour base = Mix(kScreenCentre, kScreenEdge, t);
            image.at(x, y) = Scale(base, y % linePitch >= lineFrom ? 0.88 : 1.0);
        }
    }
}

// A soft halo behind the emblem.
void PaintGlow(Image &image, double cx, double cy, double factor)
{
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const double nx = (x + 0.5 - cx) / (150.0 * factor);
            const double ny = (y + 0.5 - cy) / (110.0 * factor);
            // The halo has strength 0.22 at its centre and about 0.03 at 150 scaled pixels to
            // either side.
            image.at(x, y) = Mix(image.at(x, y), kGlow, 0.22 * std::exp(-2.0 * (nx * nx + ny * ny)));
        }
    }
}

// Paints a shape given in pixels, searching the box around it.
void Fill(Image &image, const Shape &shape, double left, double top, double right, double bottom,
          const Colour &colour, double opacity)
{
    // Rounds outwards to keep partly covered pixels at the rim; whatever part of the shape lies
    // outside the box is not painted.
    FillShape(image, shape, int(std::floor(left)), int(std::floor(top)), int(std::ceil(right)),
              int(std::ceil(bottom)), colour, opacity);
}

// A television set: rounded frame, two antennae, a play mark and feet; the
// measures are those of 100 %, times `f`.
void PaintEmblem(Image &image, double f)
{
    const double cx = image.width / 2.0;
    const double top = 150 * f;
    const double left = cx - 80 * f;
    const double right = cx + 80 * f;
    const double bottom = top + 112 * f;
    PaintGlow(image, cx, (top + bottom) / 2, f);
    const Shape frame = Ring(RoundedRect(left, top, right, bottom, 18 * f),
                             RoundedRect(left + 7 * f, top + 7 * f, right - 7 * f, bottom - 7 * f, 12 * f));
    Fill(image, frame, left - 1, top - 1, right + 2, bottom + 2, kEmblemLine, 0.95);
    for (const double side : {-1.0, 1.0}) {
        const double tipX = cx + side * 38 * f;
        const double tipY = top - 52 * f;
        Fill(image, Segment(cx, top - 4 * f, tipX, tipY, 3.2 * f), std::min(cx, tipX) - 7 * f, tipY - 8 * f,
             std::max(cx, tipX) + 7 * f, top, kEmblemLine, 0.95);
    }
    for (const double side : {-1.0, 1.0}) {
        const double tipX = cx + side * 38 * f;
        const double tipY = top - 52 * f;
        // Opaque and painted after the antennae, so the balls hide the line ends.
        Fill(image, Ellipse(tipX, tipY, 6 * f, 6 * f), tipX - 8 * f, tipY - 8 * f, tipX + 8 * f, tipY + 8 * f,
             kPlay, 1.0);
    }
    const double my = (top + bottom) / 2;
    Fill(image, Triangle(cx - 18 * f, my - 26 * f, cx - 18 * f, my + 26 * f, cx + 28 * f, my), cx - 20 * f,
         my - 28 * f, cx + 30 * f, my + 28 * f, kPlay, 1.0);
    for (const double side : {-1.0, 1.0}) {
        const double footTop = cx + side * 50 * f;
        const double footEnd = cx + side * 62 * f;
        Fill(image, Segment(footTop, bottom + 4 * f, footEnd, bottom + 20 * f, 3.5 * f),
             std::min(footTop, footEnd) - 6 * f, bottom, std::max(footTop, footEnd) + 6 * f, bottom + 26 * f,
             kEmblemLine, 0.95);
    }
}

}  // namespace

Image MakeCover(int dpi)
{
    Image image(ScaledLength(kCoverWidth, dpi), ScaledLength(kCoverHeight, dpi));
    // The screen must come first: it overwrites every pixel, while the emblem mixes with what is
    // there.
    PaintScreen(image, dpi);
    PaintEmblem(image, dpi / double(kBaseDpi));
    return image;
}

}  // namespace pictures
