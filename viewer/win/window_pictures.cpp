#include "window_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "gdi_objects.h"
#include "pictures.h"

namespace tvdesk {

namespace {

std::uint8_t Byte(double channel)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255.0));
}

// The picture as a top-down 24-bit DIB section; null on failure.
HBITMAP ToBitmap(const pictures::Image &image)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    win32::Bitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap.valid() || !bits)
        return nullptr;
    const std::size_t stride = (static_cast<std::size_t>(image.width) * 3 + 3) & ~std::size_t{3};
    auto *row = static_cast<std::uint8_t *>(bits);
    for (int y = 0; y < image.height; ++y, row += stride) {
        for (int x = 0; x < image.width; ++x) {
            const pictures::Colour &colour = image.at(x, y);
            row[x * 3] = Byte(colour.b);
            row[x * 3 + 1] = Byte(colour.g);
            row[x * 3 + 2] = Byte(colour.r);
        }
    }
    GdiFlush();
    return bitmap.Detach();
}

}  // namespace

void LoadWindowPictures(MainWindowState &state)
{
    state.background = win32::Bitmap(ToBitmap(pictures::MakeBackground(state.dpi)));
    state.cover = win32::Bitmap(ToBitmap(pictures::MakeCover(state.dpi)));
    state.backgroundBrush = win32::Brush(state.background.get() ? CreatePatternBrush(state.background.get()) : nullptr);
    state.coverBrush = win32::Brush(state.cover.get() ? CreatePatternBrush(state.cover.get()) : nullptr);
}

}  // namespace tvdesk
