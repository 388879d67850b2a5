#include "full_screen.h"

#include <cstdlib>

#include "channel_name_window.h"
#include "element_ids.h"
#include "element_stacking.h"
#include "focus_keeping.h"
#include "key_message.h"
#include "layout.h"
#include "main_window.h"
#include "player_area.h"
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

bool OnTop(const MainWindowState &state)
{
    return state.alwaysOnTop || GetActiveWindow() == state.window;
}

void ShowPointer(MainWindowState &state)
{
    if (!state.fullScreen.pointerHidden)
        return;
    state.fullScreen.pointerHidden = false;
    ShowCursor(TRUE);
}

// The pointer shows, and hides again after kPointerHideMs without movement.
void RestartPointerWait(MainWindowState &state)
{
    ShowPointer(state);
    SetTimer(state.window, kPointerHideTimer, kPointerHideMs, nullptr);
}

bool OnPicture(const MainWindowState &state, HWND target)
{
    HWND picture = state.browser.host;
    return picture && PlayerShown(state) && (target == picture || IsChild(picture, target));
}

// Two presses close in time and place, as the system counts a double-click;
// the second comes as WM_LBUTTONDBLCLK where the window class asks for it.
bool SecondClick(FullScreenView &view, const MSG &message)
{
    if (message.message == WM_LBUTTONDBLCLK) {
        view.clickWaits = false;
        return true;
    }
    const bool paired = view.clickWaits && message.time - view.clickTime <= GetDoubleClickTime() &&
                        std::abs(message.pt.x - view.clickAt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                        std::abs(message.pt.y - view.clickAt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    view.clickWaits = !paired;
    view.clickTime = message.time;
    view.clickAt = message.pt;
    return paired;
}

}  // namespace

void FollowActivation(MainWindowState &state, bool active)
{
    if (!state.fullScreen.on || state.alwaysOnTop)
        return;
    if (!active) {
        HidePictureLines(state);
        StopPointerWait(state);
    }
    // Out of the band the program switched to comes in front as usual.
    SetWindowTopmost(state.window, active);
    if (active)
        ShowAreaLine(state);
}

void WatchPictureMouse(MainWindowState &state, const MSG &message)
{
    if (!ForWindow(state.window, message))
        return;
    FullScreenView &view = state.fullScreen;
    switch (message.message) {
    case WM_MOUSEMOVE:
        // The system repeats the last position when windows change under a
        // resting pointer: only a real movement counts.
        if (view.on && (message.pt.x != view.pointerAt.x || message.pt.y != view.pointerAt.y)) {
            view.pointerAt = message.pt;
            RestartPointerWait(state);
        }
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (OnPicture(state, message.hwnd) && SecondClick(view, message))
            ToggleFullScreen(state);
        return;
    default:
        return;
    }
}

void StopPointerWait(MainWindowState &state)
{
    KillTimer(state.window, kPointerHideTimer);
    ShowPointer(state);
}

void OnPointerHideTimer(MainWindowState &state)
{
    KillTimer(state.window, kPointerHideTimer);
    FullScreenView &view = state.fullScreen;
    if (!view.on || view.pointerHidden || GetActiveWindow() != state.window)
        return;
    view.pointerHidden = true;
    ShowCursor(FALSE);
}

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
    SetWindowTopmost(state.window, OnTop(state));
    SetWindowPos(state.window, nullptr, area.left, area.top, width, height,
                 SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
    PlaceBrowserBox(state.browser, RECT{0, 0, width, height});
    FitPlayerArea(state);
}

void EnterFullScreen(MainWindowState &state)
{
    FullScreenView &view = state.fullScreen;
    if (view.on)
        return;
    if (IsIconic(state.window))
        ShowWindow(state.window, SW_RESTORE);
    GetWindowRect(state.window, &view.windowRect);
    HWND focus = GetFocus();
    view.focusBefore = focus && IsChild(state.window, focus) ? focus : nullptr;
    view.style = GetWindowLongPtrW(state.window, GWL_STYLE);
    view.shown.assign(kLayoutCount, false);
    for (std::size_t i = 0; i < kLayoutCount; ++i) {
        HWND element = GetDlgItem(state.window, kLayout[i].id);
        view.shown[i] = Shown(element);
        ShowWindow(element, kLayout[i].id == kPlayer ? SW_SHOWNA : SW_HIDE);
    }
    view.on = true;
    SetWindowLongPtrW(state.window, GWL_STYLE, (view.style & ~static_cast<LONG_PTR>(WS_CAPTION | WS_THICKFRAME)) | WS_POPUP);
    RefitFullScreen(state);
    UpdateKeyboardReach(state);
    KeepFocusVisible(state);
    GetCursorPos(&view.pointerAt);
    RestartPointerWait(state);
}

void LeaveFullScreen(MainWindowState &state)
{
    FullScreenView &view = state.fullScreen;
    if (!view.on)
        return;
    view.on = false;
    HideChannelName(state);
    StopPointerWait(state);
    SetWindowLongPtrW(state.window, GWL_STYLE, view.style);
    const RECT &place = view.windowRect;
    SetWindowTopmost(state.window, state.alwaysOnTop);
    SetWindowPos(state.window, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
    PlaceBrowserBox(state.browser, LayoutPlace(state, kPlayer));
    FitPlayerArea(state);
    for (std::size_t i = 0; i < kLayoutCount; ++i) {
        // A channel chosen in full screen has taken the cover away for good.
        const bool show = view.shown[i] && !(kLayout[i].id == kCover && state.channel);
        ShowWindow(GetDlgItem(state.window, kLayout[i].id), show ? SW_SHOWNA : SW_HIDE);
    }
    RedrawWindow(state.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    UpdateKeyboardReach(state);
    // The focus goes back where it was, in whichever panel that lies.
    if (GetActiveWindow() == state.window && TakesKeysNow(state, view.focusBefore))
        SetFocus(view.focusBefore);
    view.focusBefore = nullptr;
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
