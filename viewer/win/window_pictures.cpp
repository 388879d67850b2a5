#include "window_pictures.h"

#include <cstring>
#include <iterator>
#include <vector>

#include "display_scale.h"
#include "gdi_objects.h"
#include "picture_filter.h"
#include "resource_ids.h"

namespace tvdesk {

namespace {

struct PictureResource {
    int dpi;
    int id;
};

// Smallest scale first; the first is 100 %.
constexpr PictureResource kBackgrounds[] = {
    {96, TVDESK_BACKGROUND_PICTURE}, {144, TVDESK_BACKGROUND_PICTURE_144}, {192, TVDESK_BACKGROUND_PICTURE_192}};
constexpr PictureResource kCovers[] = {
    {96, TVDESK_COVER_PICTURE}, {144, TVDESK_COVER_PICTURE_144}, {192, TVDESK_COVER_PICTURE_192}};

HBITMAP LoadPictureResource(int id)
{
    return static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

// The size of a picture resource, read from its header alone.
bool ResourceSize(int id, SIZE &size)
{
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(2));  // RT_BITMAP
    if (!found || SizeofResource(module, found) < sizeof(BITMAPINFOHEADER))
        return false;
    const void *data = LockResource(LoadResource(module, found));
    if (!data)
        return false;
    BITMAPINFOHEADER header;
    std::memcpy(&header, data, sizeof(header));
    size = SIZE{header.biWidth, header.biHeight < 0 ? -header.biHeight : header.biHeight};
    return size.cx > 0 && size.cy > 0;
}

// `picture` (a 24-bit DIB section) resized to `size`; null on failure.
HBITMAP Resized(HBITMAP picture, SIZE size)
{
    DIBSECTION section = {};
    if (GetObjectW(picture, sizeof(section), &section) != sizeof(section) || !section.dsBm.bmBits ||
        section.dsBmih.biBitCount != 24)
        return nullptr;
    const PixelRows from = {section.dsBm.bmWidth, section.dsBm.bmHeight, 3, section.dsBm.bmWidthBytes};
    const PixelRows to = {static_cast<int>(size.cx), static_cast<int>(size.cy), 3,
                          static_cast<int>((size.cx * 3 + 3) & ~3)};
    const auto *bits = static_cast<const uint8_t *>(section.dsBm.bmBits);
    const std::vector<uint8_t> source(bits, bits + static_cast<size_t>(from.stride) * from.height);
    const std::vector<uint8_t> pixels = ResizePicture(source, from, to);
    if (pixels.empty())
        return nullptr;
    // Rows in the source's order (bottom-up or top-down), which the filter keeps.
    BITMAPINFO info = {};
    info.bmiHeader = section.dsBmih;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = section.dsBmih.biHeight < 0 ? -size.cy : size.cy;
    info.bmiHeader.biSizeImage = static_cast<DWORD>(pixels.size());
    void *target = nullptr;
    win32::Bitmap resized(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &target, nullptr, 0));
    if (!resized.valid() || !target)
        return nullptr;
    std::memcpy(target, pixels.data(), pixels.size());
    return resized.Detach();
}

template <std::size_t N>
win32::Bitmap PictureForDpi(const PictureResource (&set)[N], int dpi)
{
    const PictureResource *chosen = &set[N - 1];
    for (const PictureResource &picture : set) {
        if (picture.dpi >= dpi) {
            chosen = &picture;
            break;
        }
    }
    win32::Bitmap picture(LoadPictureResource(chosen->id));
    if (chosen->dpi == dpi || !picture)
        return picture;
    SIZE base = {};
    if (!ResourceSize(set[0].id, base))
        return picture;
    const SIZE size = {ScaleForDpi(base.cx, dpi), ScaleForDpi(base.cy, dpi)};
    if (HBITMAP resized = Resized(picture.get(), size))
        return win32::Bitmap(resized);
    return picture;
}

}  // namespace

void LoadWindowPictures(MainWindowState &state)
{
    state.background = PictureForDpi(kBackgrounds, state.dpi);
    state.cover = PictureForDpi(kCovers, state.dpi);
    state.backgroundBrush = win32::Brush(state.background.get() ? CreatePatternBrush(state.background.get()) : nullptr);
    state.coverBrush = win32::Brush(state.cover.get() ? CreatePatternBrush(state.cover.get()) : nullptr);
}

}  // namespace tvdesk
