/*
 * Pictures come from the screen's own device context, so anything lying over the window is
 * captured with it. Both functions work on screen coordinates and report failure by their result:
 * false, or an empty vector.
 */
#include "screen_capture.h"

#include "screenshot.h"

namespace {

struct ScreenDc {
    HDC dc = GetDC(nullptr);
    ~ScreenDc() { ReleaseDC(nullptr, dc); }
};

}  // namespace

bool SaveWindowPicture(HWND window, const std::string &name)
{
    const std::wstring path = ArtifactPath(name.c_str());
    if (path.empty())
        return false;
    // Let the program finish painting what the last command changed.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(500);
    RECT place;
    if (!GetWindowRect(window, &place))
        return false;
    ScreenDc screen;
    return screen.dc && SaveScreenshot(screen.dc, place, path).empty();
}

std::vector<BYTE> ScreenPixels(HWND window, const RECT &clientArea)
{
    RECT onScreen = clientArea;
    // The two points are the rectangle's left-top and right-bottom corners, mapped together from
    // client to screen coordinates.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&onScreen), 2);
    ScreenDc screen;
    std::vector<BYTE> pixels;
    if (!screen.dc || !CapturePixels(screen.dc, onScreen, pixels).empty())
        pixels.clear();
    return pixels;
}
