#include "display_scale.h"

#include "gdi_objects.h"

namespace tvdesk {

namespace {

// The system's scale, which every window has where the system knows no other.
int SystemDpi()
{
    const win32::WindowDc screen(nullptr);
    if (!screen)
        return kBaseDpi;
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
    return dpi > 0 ? dpi : kBaseDpi;
}

// A function of a system library that older systems lack, or null. The
// library stays loaded for the process's life, as the function is kept.
template <typename Function>
Function SystemFunction(const wchar_t *library, const char *name)
{
    HMODULE module = GetModuleHandleW(library);
    if (!module)
        module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace

int WindowDpi(HWND window)
{
    // Windows 10 1607 and later.
    using GetDpiForWindowFunction = UINT(WINAPI *)(HWND);
    static const auto getDpiForWindow = SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
    if (getDpiForWindow && window) {
        if (const UINT dpi = getDpiForWindow(window))
            return static_cast<int>(dpi);
    }
    RECT place = {};
    if (window && GetWindowRect(window, &place))
        return PointDpi(POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2});
    return SystemDpi();
}

int PointDpi(POINT point)
{
    // Windows 8.1 and later; MDT_EFFECTIVE_DPI is 0.
    using GetDpiForMonitorFunction = HRESULT(WINAPI *)(HMONITOR, int, UINT *, UINT *);
    static const auto getDpiForMonitor =
        SystemFunction<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor");
    UINT x = 0, y = 0;
    if (getDpiForMonitor && SUCCEEDED(getDpiForMonitor(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), 0, &x, &y)) &&
        y > 0)
        return static_cast<int>(y);
    return SystemDpi();
}

bool AdjustFrameForDpi(RECT &rect, DWORD style, DWORD exStyle, int dpi)
{
    // Windows 10 1607 and later; before, the frame has the system's scale.
    using AdjustFunction = BOOL(WINAPI *)(RECT *, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = SystemFunction<AdjustFunction>(L"user32.dll", "AdjustWindowRectExForDpi");
    if (adjustForDpi)
        return adjustForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi)) != FALSE;
    return AdjustWindowRectEx(&rect, style, FALSE, exStyle) != FALSE;
}

}  // namespace tvdesk
