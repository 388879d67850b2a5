/*
 * Gives widget tests a real host window, a message pump and a way to save what was drawn. The
 * window procedure offers each message to the menu skin first and counts those it handles, in a
 * heap block tied to the window. The constructor attaches that block and the window's own
 * destruction frees it, so the TestWindow object keeps just the handle. Screenshots go from a
 * device context through a memory bitmap into a BMP file.
 */
#include "test_window.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "menu_skin.h"
#include "wine_paths.h"

namespace {

const wchar_t kClassName[] = L"TvdeskWidgetTestWindow";

struct Counters {
    int measured;
    int drawn;
};

LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleMenuSkinMessage(window, message, wParam, lParam, &result)) {
        auto *counters = reinterpret_cast<Counters *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // The counters are attached after CreateWindowW returns, so messages sent during creation
        // find none.
        if (counters)
            ++(message == WM_MEASUREITEM ? counters->measured : counters->drawn);
        return result;
    }
    // WM_NCDESTROY is the last message a window gets, so the counters are freed here; zeroing the
    // slot keeps the old pointer from being read again.
    if (message == WM_NCDESTROY) {
        delete reinterpret_cast<Counters *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Closes the file on whichever return path SaveScreenshot takes.
struct StdioFile {
    FILE *file;
    ~StdioFile()
    {
        if (file)
            std::fclose(file);
    }
};

}  // namespace

TestWindow::TestWindow(int clientWidth, int clientHeight) : window_(nullptr)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW wc = {};
    wc.lpfnWndProc = TestWindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class background given as a system colour must be the colour index plus one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    // A second window in the same process registers the name again; that call fails and the class
    // already registered serves.
    RegisterClassW(&wc);
    // A frameless pop-up: Wine does not hand it to a window manager, so
    // destroying it does not wait for one (there is none on the test display).
    window_ = CreateWindowW(kClassName, L"widget test", WS_POPUP | WS_CLIPCHILDREN, 40, 40, clientWidth,
                            clientHeight, nullptr, nullptr, instance, nullptr);
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new Counters{0, 0}));
        ShowWindow(window_, SW_SHOW);
        UpdateWindow(window_);
    }
}

TestWindow::~TestWindow()
{
    if (window_)
        DestroyWindow(window_);
    // Handles messages still queued after the destruction, so they do not reach the next test.
    PumpMessages();
}

int TestWindow::skinMeasured() const
{
    auto *counters = reinterpret_cast<Counters *>(GetWindowLongPtrW(window_, GWLP_USERDATA));
    return counters ? counters->measured : 0;
}

int TestWindow::skinDrawn() const
{
    auto *counters = reinterpret_cast<Counters *>(GetWindowLongPtrW(window_, GWLP_USERDATA));
    return counters ? counters->drawn : 0;
}

void PumpMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Gives an empty path when the variable is unset or empty, which tells the caller to skip saving.
std::wstring ArtifactPath(const char *fileName)
{
    const char *folder = std::getenv("TVDESK_ARTIFACTS");
    if (!folder || !*folder)
        return std::wstring();
    const std::string path = WinePath(folder) + "\\" + fileName;
    return std::wstring(path.begin(), path.end());
}

// Returns an empty string on success, otherwise the reason for the failure, so a test can compare
// the result with "".
std::string SaveScreenshot(HDC source, const RECT &area, const std::wstring &path)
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
    // GetDIBits requires that the bitmap is not selected into a device context, so the old one
    // goes back first.
    SelectObject(memory, previous);

    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    // A positive height means the rows are stored bottom-up, the usual order in a BMP file.
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    // BMP rows are padded to a multiple of four bytes: a width of 365 needs 1095 bytes and takes
    // 1096.
    const DWORD rowBytes = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    std::vector<BYTE> pixels(static_cast<size_t>(rowBytes) * height);
    // GetDIBits returns the number of rows copied, so anything but the full height counts as
    // failure.
    const bool read = copied && GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
                                          reinterpret_cast<BITMAPINFO *>(&info), DIB_RGB_COLORS) == height;
    DeleteObject(bitmap);
    DeleteDC(memory);
    if (!read)
        return "cannot read the captured pixels";

    BITMAPFILEHEADER header = {};
    header.bfType = 0x4D42;  // "BM"
    // The pixels follow both headers directly: 14 + 40 bytes, so they start at offset 54.
    header.bfOffBits = sizeof header + sizeof info;
    header.bfSize = header.bfOffBits + static_cast<DWORD>(pixels.size());
    info.biSizeImage = static_cast<DWORD>(pixels.size());
    StdioFile out{_wfopen(path.c_str(), L"wb")};
    if (!out.file)
        return "cannot create the screenshot file";
    const bool written = std::fwrite(&header, sizeof header, 1, out.file) == 1 &&
                         std::fwrite(&info, sizeof info, 1, out.file) == 1 &&
                         std::fwrite(pixels.data(), 1, pixels.size(), out.file) == pixels.size();
    return written ? std::string() : "cannot write the screenshot file";
}
