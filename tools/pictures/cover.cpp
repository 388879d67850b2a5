/*
 * Paints the cover in layers on one image, each drawn over the last: the screen, then a halo, then
 * the emblem's parts. PaintScreen sets every pixel outright and so has to come first, while the
 * halo blends with what is already there. The emblem's parts are placed relative to the image's
 * horizontal centre and a fixed top edge.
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

// The screen: a radial glow, darker towards the corners, with scan lines.
void PaintScreen(Image &image)
{
    const double cx = image.width / 2.0;
    const double cy = image.height * 0.45;
    // Distance from the glow's centre to a bottom corner; the centre lies above the middle, so
    // those corners are the farthest.
    const double reach = std::hypot(cx, image.height - cy);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Samples at the pixel's centre. The factor 1.2 makes the glow fall off faster
            // vertically, giving a flattened oval.
            const double d = std::hypot(x + 0.5 - cx, (y + 0.5 - cy) * 1.2) / reach;
            // Reaches the edge colour at d of about 0.79, since 0.79 squared times 1.6 is about 1;
            // the cap holds it there beyond.
            const double t = std::min(1.0, d * d * 1.6);
            const Colour base = Mix(kScreenCentre, kScreenEdge, t);
            // Every third row is darkened to 88 %, which makes the scan lines.
            image.at(x, y) = Scale(base, y % 3 == 2 ? 0.88 : 1.0);
        }
    }
}

// A soft halo behind the emblem.
void PaintGlow(Image &image, double cx, double cy)
{
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const double nx = (x + 0.5 - cx) / 150.0;
            const double ny = (y + 0.5 - cy) / 110.0;
            // The halo's share is 22 % at its centre and falls to about 3 % at 150 pixels to the
            // side or 110 above or below.
            image.at(x, y) = Mix(image.at(x, y), kGlow, 0.22 * std::exp(-2.0 * (nx * nx + ny * ny)));
        }
    }
}

// A television set: rounded frame, two antennae, a play mark and feet.
void PaintEmblem(Image &image)
{
    const double cx = image.width / 2.0;
    const double top = 150;
    const double left = cx - 80;
    const double right = cx + 80;
    const double bottom = top + 112;
    // Painted before the frame, so the halo does not tint the emblem.
    PaintGlow(image, cx, (top + bottom) / 2);
    const Shape frame = Ring(RoundedRect(left, top, right, bottom, 18),
                             RoundedRect(left + 7, top + 7, right - 7, bottom - 7, 12));
    // The four integers enclose the shape's coordinates with a small margin. At width 505, left is
    // 172.5 and right 332.5, giving 171 to 334; a part that is moved or enlarged needs its
    // integers changed too.
    FillShape(image, frame, int(left) - 1, int(top) - 1, int(right) + 2, int(bottom) + 2, kEmblemLine, 0.95);
    FillShape(image, Segment(cx, top - 4, cx - 38, top - 52, 3.2), int(cx) - 45, int(top) - 60, int(cx) + 5,
              int(top), kEmblemLine, 0.95);
    FillShape(image, Segment(cx, top - 4, cx + 38, top - 52, 3.2), int(cx) - 5, int(top) - 60, int(cx) + 45,
              int(top), kEmblemLine, 0.95);
    // The tips come after the antennae so that they cover the line ends.
    FillShape(image, Ellipse(cx - 38, top - 52, 6, 6), int(cx) - 46, int(top) - 60, int(cx) - 30, int(top) - 44,
              kPlay, 1.0);
    FillShape(image, Ellipse(cx + 38, top - 52, 6, 6), int(cx) + 30, int(top) - 60, int(cx) + 46, int(top) - 44,
              kPlay, 1.0);
    const double my = (top + bottom) / 2;
    FillShape(image, Triangle(cx - 18, my - 26, cx - 18, my + 26, cx + 28, my), int(cx) - 20, int(my) - 28,
              int(cx) + 30, int(my) + 28, kPlay, 1.0);
    FillShape(image, Segment(cx - 50, bottom + 4, cx - 62, bottom + 20, 3.5), int(cx) - 68, int(bottom),
              int(cx) - 44, int(bottom) + 26, kEmblemLine, 0.95);
    FillShape(image, Segment(cx + 50, bottom + 4, cx + 62, bottom + 20, 3.5), int(cx) + 44, int(bottom),
              int(cx) + 68, int(bottom) + 26, kEmblemLine, 0.95);
}

}  // namespace

Image MakeCover()
{
    Image image(kCoverWidth, kCoverHeight);
    PaintScreen(image);
    PaintEmblem(image);
    return image;
}

}  // namespace pictures
