/*
 * Copies a rectangle of a device context through a memory bitmap into 24-bit rows and writes them
 * out as a BMP file. SaveScreenshot gets its pixels from CapturePixels and its info header from
 * CaptureFormat, which CapturePixels also uses, so the header and the rows agree on size and
 * padding. Failures travel back as text, and the first one ends the work.
 */
#include "screenshot.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "wine_paths.h"

namespace {

// Closes the stream on every way out of the function that holds it; a null `file`, from a failed
// open, is left alone.
struct StdioFile {
    FILE *file;
    ~StdioFile()
    {
        if (file)
            std::fclose(file);
    }
};

}  // namespace

BITMAPINFOHEADER CaptureFormat(const RECT &area)
{
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = area.right - area.left;
    info.biHeight = area.bottom - area.top;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    // BMP rows end on a four-byte boundary: a width of 5 gives 15 bytes, plus 3 is 18, masked down
    // to 16.
    const DWORD rowBytes = (static_cast<DWORD>(info.biWidth) * 3 + 3) & ~3u;
    info.biSizeImage = rowBytes * static_cast<DWORD>(info.biHeight);
    return info;
}

std::wstring ArtifactPath(const char *fileName)
{
    const char *folder = std::getenv("TVDESK_ARTIFACTS");
    if (!folder || !*folder)
        return std::wstring();
    const std::string path = WinePath(folder) + "\\" + fileName;
    return std::wstring(path.begin(), path.end());
}

std::string CapturePixels(HDC source, const RECT &area, std::vector<BYTE> &pixels)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateCompatibleBitmap(source, width, height);
    if (!memory || !bitmap) {
        if (bitmap)
            DeleteObject(bitmap);
        if (memory)
            DeleteDC(memory);
        return "cannot create the capture bitmap";
    }
    HGDIOBJ previous = SelectObject(memory, bitmap);
    const bool copied = BitBlt(memory, 0, 0, width, height, source, area.left, area.top, SRCCOPY) != 0;
    // GetDIBits requires that the bitmap is not selected into a device context, so the previous
    // object goes back before the read. The bitmap can then be deleted too.
    SelectObject(memory, previous);

    BITMAPINFOHEADER info = CaptureFormat(area);
    pixels.assign(info.biSizeImage, 0);
    // GetDIBits returns the number of rows it copied, so anything but the full height counts as a
    // failure.
    const bool read = copied && GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
                                          reinterpret_cast<BITMAPINFO *>(&info), DIB_RGB_COLORS) == height;
    DeleteObject(bitmap);
    DeleteDC(memory);
    return read ? std::string() : "cannot read the captured pixels";
}

std::string SaveScreenshot(HDC source, const RECT &area, const std::wstring &path)
{
    std::vector<BYTE> pixels;
    const std::string captured = CapturePixels(source, area, pixels);
    if (!captured.empty())
        return captured;

    BITMAPINFOHEADER info = CaptureFormat(area);
    BITMAPFILEHEADER header = {};
    header.bfType = 0x4D42;  // "BM"
    // The pixels follow the two headers directly: 14 + 40 bytes puts them at offset 54.
    header.bfOffBits = sizeof header + sizeof info;
    header.bfSize = header.bfOffBits + static_cast<DWORD>(pixels.size());
    StdioFile out{_wfopen(path.c_str(), L"wb")};
    if (!out.file)
        return "cannot create the screenshot file";
    const bool written = std::fwrite(&header, sizeof header, 1, out.file) == 1 &&
                         std::fwrite(&info, sizeof info, 1, out.file) == 1 &&
                         std::fwrite(pixels.data(), 1, pixels.size(), out.file) == pixels.size();
    return written ? std::string() : "cannot write the screenshot file";
}
