#include "channel_name_window.h"

#include <string>

#include "accessible_names.h"
#include "display_scale.h"
#include "element_fonts.h"
#include "element_ids.h"
#include "element_stacking.h"
#include "main_window.h"
#include "wide_text.h"
#include "window_text.h"

namespace tvdesk {

namespace {

// At 100 %; both grow with the scale, as the font does.
constexpr int kMargin = 32;   // from the picture's corner
constexpr int kPadding = 12;  // around the text
constexpr FontDescription kNameFont = {L"宋体", 48, true, false, GB2312_CHARSET};
constexpr COLORREF kNameColour = RGB(0xFF, 0xFF, 0x00);

void Paint(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (!dc)
        return;
    const std::wstring text = win32::ReadWindowText(window);
    RECT client;
    GetClientRect(window, &client);
    win32::Selection font(dc, reinterpret_cast<HFONT>(GetWindowLongPtrW(window, GWLP_USERDATA)));
    SetTextColor(dc, kNameColour);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    EndPaint(window, &paint);
}

LRESULT CALLBACK NameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_NCHITTEST:
        return HTTRANSPARENT;  // clicks reach the picture beneath
    case WM_PAINT:
        Paint(window);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateNameWindow(MainWindowState &state)
{
    FullScreenView &view = state.fullScreen;
    view.nameWindow = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kChannelNameClass, L"",
                                      WS_POPUP, 0, 0, 0, 0, state.window, nullptr, GetModuleHandleW(nullptr), nullptr);
    return view.nameWindow;
}

// The name's font for the window's current scale.
void FitNameFont(MainWindowState &state)
{
    FullScreenView &view = state.fullScreen;
    if (view.nameFont && view.nameFontDpi == state.dpi)
        return;
    view.nameFont = win32::Font(CreateElementFont(kNameFont, state.dpi));
    view.nameFontDpi = state.dpi;
    SetWindowLongPtrW(view.nameWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view.nameFont.get()));
}

}  // namespace

bool RegisterChannelNameClass(HINSTANCE instance)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = NameProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = kChannelNameClass;
    return RegisterClassW(&wc) != 0;
}

namespace {

// Puts `text` over the top-left corner of the picture. Above other
// programs only while the window itself is (full screen, "总在最前"): the
// owner keeps it above the window otherwise.
void PlaceLine(MainWindowState &state, const std::wstring &text)
{
    HWND name = state.fullScreen.nameWindow ? state.fullScreen.nameWindow : CreateNameWindow(state);
    if (!name)
        return;
    FitNameFont(state);
    SetWindowTextW(name, text.c_str());
    SIZE extent = {};
    {
        win32::WindowDc dc(name);
        if (!dc)
            return;
        win32::Selection font(dc.get(), state.fullScreen.nameFont.get());
        if (!GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent))
            return;
    }
    RECT picture;
    GetWindowRect(state.browser.host, &picture);
    const int margin = ScaleForDpi(kMargin, state.dpi);
    const int padding = ScaleForDpi(kPadding, state.dpi);
    const bool onTop = (GetWindowLongPtrW(state.window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    SetWindowPos(name, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, picture.left + margin, picture.top + margin,
                 extent.cx + 2 * padding, extent.cy + 2 * padding, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(name, nullptr, TRUE);
}

// Shows `text` in passing: after `hideAfterMs` (0: once told) the player
// area's own line comes back.
void ShowOverPicture(MainWindowState &state, const std::wstring &text, UINT hideAfterMs)
{
    KillTimer(state.window, kPassingLineTimer);
    state.fullScreen.linePassing = true;
    PlaceLine(state, text);
    // One shot, started again by each change.
    if (hideAfterMs)
        SetTimer(state.window, kPassingLineTimer, hideAfterMs, nullptr);
}

void HideLine(MainWindowState &state)
{
    if (state.fullScreen.nameWindow)
        ShowWindow(state.fullScreen.nameWindow, SW_HIDE);
}

}  // namespace

void ShowAreaLine(MainWindowState &state)
{
    KillTimer(state.window, kPassingLineTimer);
    state.fullScreen.linePassing = false;
    state.fullScreen.nameIsNumber = false;
    if (state.playerLine.empty() || !PlayerShown(state))
        HideLine(state);
    else
        PlaceLine(state, state.playerLine);
}

void SetPlayerLine(MainWindowState &state, const std::wstring &line)
{
    if (state.playerLine == line)
        return;
    state.playerLine = line;
    win32::SetAccessibleDescription(state.browser.host, line);
    if (!state.fullScreen.linePassing)
        ShowAreaLine(state);
}

void PlacePictureLine(MainWindowState &state)
{
    HWND name = state.fullScreen.nameWindow;
    if (name && IsWindowVisible(name))
        PlaceLine(state, win32::ReadWindowText(name));
}

void HidePictureLines(MainWindowState &state)
{
    KillTimer(state.window, kPassingLineTimer);
    state.fullScreen.linePassing = false;
    state.fullScreen.nameIsNumber = false;
    HideLine(state);
}

void ShowChannelName(MainWindowState &state, const ChannelEntry &channel)
{
    ShowChannelName(state, win32::Utf8ToWide(channel.caption));
}

void ShowChannelName(MainWindowState &state, const std::wstring &name)
{
    if (!state.fullScreen.on)
        return;
    state.fullScreen.nameIsNumber = false;
    ShowOverPicture(state, name, kChannelNameShowMs);
}

void ShowPlayerNote(MainWindowState &state, const std::wstring &note, UINT showMs)
{
    state.fullScreen.nameIsNumber = false;
    ShowOverPicture(state, note, showMs);
}

void HideChannelName(MainWindowState &state)
{
    ShowAreaLine(state);
}

void ShowChannelNumber(MainWindowState &state, const std::string &digits)
{
    state.fullScreen.nameIsNumber = true;
    // The dash stands for the digit that may still follow.
    ShowOverPicture(state, win32::Utf8ToWide(digits) + L"-", 0);
}

void HideChannelNumber(MainWindowState &state)
{
    if (state.fullScreen.nameIsNumber)
        HideChannelName(state);
}

}  // namespace tvdesk
