#include "full_screen.h"

#include "channel_name_window.h"
#include "element_ids.h"
#include "element_stacking.h"
#include "layout.h"
#include "main_window.h"
#include "window_topmost.h"

namespace tvdesk {

namespace {

bool Shown(HWND element)
{
    return element && (GetWindowLongW(element, GWL_STYLE) & WS_VISIBLE) != 0;
}

RECT LayoutPlace(const MainWindowState &state, int id)
{
    const LayoutElement *element = FindElement(id);
    return element ? ElementPlace(*element, state.dpi) : RECT{};
}

// A focus left on an element that full screen hid goes to the window, where
// the channel keys work.
void KeepFocusVisible(MainWindowState &state)
{
    HWND focus = GetFocus();
    if (GetActiveWindow() == state.window && focus && !IsWindowVisible(focus))
        SetFocus(state.window);
}

}  // namespace

void RefitFullScreen(MainWindowState &state)
{
    if (!state.fullScreen.on)
        return;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoW(MonitorFromWindow(state.window, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    const RECT &area = monitor.rcMonitor;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    SetWindowTopmost(state.window, true);
    SetWindowPos(state.window, nullptr, area.left, area.top, width, height,
                 SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
    PlaceBrowserBox(state.browser, RECT{0, 0, width, height});
}

void EnterFullScreen(MainWindowState &state)
{
    FullScreenView &view = state.fullScreen;
    if (view.on)
        return;
    if (IsIconic(state.window))
        ShowWindow(state.window, SW_RESTORE);
    GetWindowRect(state.window, &view.windowRect);
    view.style = GetWindowLongPtrW(state.window, GWL_STYLE);
    view.shown.assign(kLayoutCount, false);
    for (std::size_t i = 0; i < kLayoutCount; ++i) {
        HWND element = GetDlgItem(state.window, kLayout[i].id);
        view.shown[i] = Shown(element);
        ShowWindow(element, kLayout[i].id == kBrowserBox1 ? SW_SHOWNA : SW_HIDE);
    }
    view.on = true;
    SetWindowLongPtrW(state.window, GWL_STYLE, (view.style & ~static_cast<LONG_PTR>(WS_CAPTION | WS_THICKFRAME)) | WS_POPUP);
    RefitFullScreen(state);
    UpdateKeyboardReach(state);
    KeepFocusVisible(state);
}

void LeaveFullScreen(MainWindowState &state)
{
    FullScreenView &view = state.fullScreen;
    if (!view.on)
        return;
    view.on = false;
    HideChannelName(state);
    SetWindowLongPtrW(state.window, GWL_STYLE, view.style);
    const RECT &place = view.windowRect;
    SetWindowTopmost(state.window, state.alwaysOnTop);
    SetWindowPos(state.window, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
    PlaceBrowserBox(state.browser, LayoutPlace(state, kBrowserBox1));
    for (std::size_t i = 0; i < kLayoutCount; ++i) {
        // A channel chosen in full screen has taken the cover away for good.
        const bool show = view.shown[i] && !(kLayout[i].id == kCover && state.channel);
        ShowWindow(GetDlgItem(state.window, kLayout[i].id), show ? SW_SHOWNA : SW_HIDE);
    }
    RedrawWindow(state.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    UpdateKeyboardReach(state);
    KeepFocusVisible(state);
}

void ToggleFullScreen(MainWindowState &state)
{
    if (state.fullScreen.on)
        LeaveFullScreen(state);
    else
        EnterFullScreen(state);
}

}  // namespace tvdesk
