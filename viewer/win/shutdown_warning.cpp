/*
 * Shows a countdown window before the timed power-off and ends it either cancelled or powered off.
 * StartShutdownWarning creates the window, sets the deadline and starts a timer, whose ticks
 * rewrite the remaining seconds until the deadline. Buttons, close box and timer all arrive at
 * WarningProc, which finds the MainWindowState through the window's user data and leads to
 * CancelWarning or PowerOffNow. Both close the window first and then report the outcome to the
 * shutdown watch. The window class must be registered before the first start, and the message loop
 * must offer its messages to RouteShutdownWarningMessage for the dialog keys to work.
 */
#include "shutdown_warning.h"

#include <oleacc.h>

#include <string>

#include "accessible_names.h"
#include "clock_tick.h"
#include "display_scale.h"
#include "element_fonts.h"
#include "element_ids.h"
#include "key_message.h"
#include "main_window.h"
#include "window_text.h"

namespace tvdesk {

namespace {

constexpr int kWarningWidth = 320;
constexpr int kWarningHeight = 120;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 28;
// Several ticks a second keep the shown number close to the clock; the deadline, not a count of
// ticks, decides the end.
constexpr UINT kCountdownStepMs = 200;
constexpr DWORD kFrameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr FontDescription kTextFont = {L"宋体", 16, true, false, GB2312_CHARSET};
constexpr FontDescription kButtonFont = {L"宋体", 12, false, false, GB2312_CHARSET};
constexpr wchar_t kTitle[] = L"定时关机";

MainWindowState *StateOf(HWND window)
{
    return reinterpret_cast<MainWindowState *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

std::wstring CountdownText(std::uint64_t leftMs)
{
    // Rounded up, so 59800 ms still reads 60 and the last millisecond reads 1; 0 is not shown
    // while time is left.
    const std::uint64_t seconds = (leftMs + 999) / 1000;
    return L"将在 " + std::to_wstring(seconds) + L" 秒后关机";
}

void CloseWarning(MainWindowState &state)
{
    // The handle is cleared before the window is destroyed, because DestroyWindow sends WM_DESTROY
    // at once and that handler compares against it. With no warning open this does nothing.
    HWND warning = state.shutdownWarning.window;
    state.shutdownWarning.window = nullptr;
    if (warning)
        DestroyWindow(warning);
}

// The user said no: the row says so until a field changes.
void CancelWarning(MainWindowState &state)
{
    CloseWarning(state);
    EndShutdownWarning(state.shutdownWatch, true);
    RefreshShutdownStatus(state);
}

void PowerOffNow(MainWindowState &state)
{
    // The warning and its timer go, and the watch is told, before the power-off is asked for, so
    // no later tick can ask for it again.
    CloseWarning(state);
    EndShutdownWarning(state.shutdownWatch, false);
    state.power->PowerOff();
}

void Countdown(MainWindowState &state)
{
    const std::uint64_t now = MillisecondsNow(state);
    // Checked before the subtraction: the values are unsigned, and a tick after the deadline would
    // otherwise wrap to a huge remaining time.
    if (now >= state.shutdownWarning.deadline) {
        PowerOffNow(state);
        return;
    }
    const std::wstring text = CountdownText(state.shutdownWarning.deadline - now);
    SetDlgItemTextW(state.shutdownWarning.window, kWarningText, text.c_str());
    win32::SetAccessibleName(state.shutdownWarning.window, text, ROLE_SYSTEM_ALERT);
}

void OnCommand(MainWindowState &state, HWND warning, int id)
{
    // Enter on a button that is not the default one comes as IDOK: it means that button.
    if (id == IDOK)
        id = GetFocus() == GetDlgItem(warning, kWarningPowerOffNow) ? kWarningPowerOffNow : IDCANCEL;
    if (id == kWarningPowerOffNow)
        PowerOffNow(state);
    else if (id == IDCANCEL)
        CancelWarning(state);
}

LRESULT CALLBACK WarningProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams));
    MainWindowState *state = StateOf(window);
    // Windows sends some messages, such as WM_GETMINMAXINFO, before WM_NCCREATE has stored the
    // state; they take the default path.
    if (!state)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND:
        OnCommand(*state, window, LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        CancelWarning(*state);
        return 0;
    case WM_TIMER:
        if (wParam == kWarningCountdownTimer) {
            Countdown(*state);
            return 0;
        }
        break;
    case WM_ACTIVATE:
        // Activated again (after Alt+Tab): the keys go to the buttons.
        if (LOWORD(wParam) != WA_INACTIVE) {
            // Focus already on one of the buttons is kept; otherwise it goes to the cancelling
            // one. DefWindowProcW is skipped because it would give the focus to the window itself.
            HWND focus = GetFocus();
            if (!focus || !IsChild(window, focus))
                SetFocus(GetDlgItem(window, IDCANCEL));
            return 0;
        }
        break;
    case WM_DESTROY:
        KillTimer(window, kWarningCountdownTimer);
        // Matters when something other than CloseWarning destroys the window: a stale handle would
        // make StartShutdownWarning believe a countdown is still running.
        if (state->shutdownWarning.window == window)
            state->shutdownWarning.window = nullptr;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateChild(HWND parent, const wchar_t *windowClass, const wchar_t *text, DWORD style, int id, const RECT &place,
                 HFONT font)
{
    HWND child = CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                                 place.right - place.left, place.bottom - place.top, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (child && font)
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

// Centred on the monitor the main window is on.
POINT CentredPlace(HWND mainWindow, int width, int height)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoW(MonitorFromWindow(mainWindow, MONITOR_DEFAULTTONEAREST), &monitor))
        return {0, 0};
    // The work area leaves out the taskbar. Its left and top are added for monitors away from the
    // origin: with left 1920, width 1920 and a window 320 wide, x is 1920 + 800 = 2720.
    const RECT &work = monitor.rcWork;
    return {work.left + (work.right - work.left - width) / 2, work.top + (work.bottom - work.top - height) / 2};
}

}  // namespace

bool RegisterShutdownWarningClass(HINSTANCE instance)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = WarningProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kShutdownWarningClass;
    return RegisterClassW(&wc) != 0;
}

bool StartShutdownWarning(MainWindowState &state)
{
    ShutdownWarning &warning = state.shutdownWarning;
    // A running countdown keeps its deadline: a second start neither restarts it nor adds a
    // window.
    if (warning.window)
        return true;
    // Laid out for the scale of the main window's monitor, as the window is.
    const int dpi = state.dpi;
    auto px = [dpi](int length) { return ScaleForDpi(length, dpi); };
    // No warning window exists at this point, so replacing the fonts of an earlier one takes none
    // away from a live control.
    warning.font = win32::Font(CreateElementFont(kTextFont, dpi));
    warning.buttonFont = win32::Font(CreateElementFont(kButtonFont, dpi));
    const int clientWidth = px(kWarningWidth);
    const int clientHeight = px(kWarningHeight);
    RECT frame = {0, 0, clientWidth, clientHeight};
    AdjustFrameForDpi(frame, kFrameStyle, WS_EX_TOPMOST | WS_EX_DLGMODALFRAME, dpi);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const POINT at = CentredPlace(state.window, width, height);
    // Not owned by the main window: it shows even while that is minimized.
    warning.window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_DLGMODALFRAME, kShutdownWarningClass, kTitle, kFrameStyle,
                                     at.x, at.y, width, height, nullptr, nullptr, GetModuleHandleW(nullptr), &state);
    if (!warning.window)
        return false;
    warning.deadline = MillisecondsNow(state) + kShutdownCountdownMs;
    const int buttonWidth = px(kButtonWidth);
    const int buttonHeight = px(kButtonHeight);
    // Before scaling, the top is 120 - 28 - 16 = 76, and the buttons lie 12 to either side of the
    // middle, at 52 to 148 and 172 to 268.
    const int buttonTop = clientHeight - buttonHeight - px(16);
    const int middle = clientWidth / 2;
    CreateChild(warning.window, L"STATIC", CountdownText(kShutdownCountdownMs).c_str(), SS_CENTER | SS_NOPREFIX,
                kWarningText, RECT{px(8), px(24), clientWidth - px(8), px(48)}, warning.font.get());
    HFONT buttonFont = warning.buttonFont.get();
    HWND cancel = CreateChild(warning.window, L"BUTTON", L"取消", BS_DEFPUSHBUTTON | WS_TABSTOP, IDCANCEL,
                              RECT{middle - buttonWidth - px(12), buttonTop, middle - px(12), buttonTop + buttonHeight},
                              buttonFont);
    CreateChild(warning.window, L"BUTTON", L"立即关机", BS_PUSHBUTTON | WS_TABSTOP, kWarningPowerOffNow,
                RECT{middle + px(12), buttonTop, middle + px(12) + buttonWidth, buttonTop + buttonHeight}, buttonFont);
    SetTimer(warning.window, kWarningCountdownTimer, kCountdownStepMs, nullptr);
    // A screen reader reads the countdown as the alert's name, and speaks it
    // as the alert appears.
    win32::SetAccessibleName(warning.window, win32::ReadWindowText(GetDlgItem(warning.window, kWarningText)),
                      ROLE_SYSTEM_ALERT);
    ShowWindow(warning.window, SW_SHOW);
    NotifyWinEvent(EVENT_SYSTEM_ALERT, warning.window, OBJID_CLIENT, CHILDID_SELF);
    SetForegroundWindow(warning.window);
    // The cancelling button has the focus at first, so a stray Enter or Space does not switch the
    // computer off.
    SetFocus(cancel);
    return true;
}

void DropShutdownWarning(MainWindowState &state)
{
    CloseWarning(state);
}

bool RouteShutdownWarningMessage(MainWindowState &state, MSG &message)
{
    // Messages for other windows pass by. IsDialogMessageW turns Tab into a focus move and Esc
    // into a WM_COMMAND with IDCANCEL. It also dispatches what it handles, so a message answered
    // with true must not be dispatched again.
    HWND warning = state.shutdownWarning.window;
    if (!warning || !ForWindow(warning, message))
        return false;
    return IsDialogMessageW(warning, &message) != FALSE;
}

}  // namespace tvdesk
