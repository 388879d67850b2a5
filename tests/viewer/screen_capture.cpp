/*
 * Redraws a window, copies its rectangle from the screen and writes the pixels out as a BMP.
 * Because the copy comes from the screen DC, whatever covers the window lands in the picture too.
 * The small structs release their handles on every return path, in reverse order of creation:
 * bitmap, memory DC, screen DC.
 */
#include "screen_capture.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "wine_paths.h"

namespace {

struct ScreenDc {
    HDC dc = GetDC(nullptr);
    ~ScreenDc() { ReleaseDC(nullptr, dc); }
};

struct MemoryDc {
    HDC dc;
    explicit MemoryDc(HDC like) : dc(CreateCompatibleDC(like)) {}
    ~MemoryDc() { DeleteDC(dc); }
};

struct Bitmap {
    HBITMAP bitmap;
    ~Bitmap() { DeleteObject(bitmap); }
};

struct File {
    FILE *file;
    ~File()
    {
        // fclose must not be given null, which is what a failed fopen leaves here.
        if (file)
            std::fclose(file);
    }
};

}  // namespace

bool SaveWindowPicture(HWND window, const std::string &name)
{
    const char *folder = std::getenv("TVDESK_ARTIFACTS");
    if (!folder || !*folder)
        return false;
    // Let the program finish painting what the last command changed.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(500);
    RECT place;
    if (!GetWindowRect(window, &place))
        return false;
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;

    ScreenDc screen;
    MemoryDc memory(screen.dc);
    Bitmap picture = {CreateCompatibleBitmap(screen.dc, width, height)};
    if (!screen.dc || !memory.dc || !picture.bitmap)
        return false;
    HGDIOBJ previous = SelectObject(memory.dc, picture.bitmap);
    BitBlt(memory.dc, 0, 0, width, height, screen.dc, place.left, place.top, SRCCOPY);
    // GetDIBits needs the bitmap out of any DC, and DeleteObject cannot free one still selected.
    SelectObject(memory.dc, previous);

    BITMAPINFOHEADER info = {};
    info.biSize = sizeof(info);
    info.biWidth = width;
    // A positive height means bottom-up rows, the usual BMP order, so the buffer goes to the file
    // unchanged.
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to
    // 16.
    const DWORD stride = ((width * 3) + 3) & ~3u;
    std::vector<unsigned char> pixels(static_cast<size_t>(stride) * height);
    if (!GetDIBits(memory.dc, picture.bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO *>(&info),
                   DIB_RGB_COLORS))
        return false;

    BITMAPFILEHEADER header = {};
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof(header) + sizeof(info);
    header.bfSize = header.bfOffBits + static_cast<DWORD>(pixels.size());
    File out = {std::fopen((WinePath(folder) + "\\" + name).c_str(), "wb")};
    return out.file && std::fwrite(&header, sizeof(header), 1, out.file) == 1 &&
           std::fwrite(&info, sizeof(info), 1, out.file) == 1 &&
           std::fwrite(pixels.data(), pixels.size(), 1, out.file) == 1;
}
