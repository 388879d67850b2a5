#include "view_keys.h"

#include "channel_change.h"
#include "element_stacking.h"
#include "full_screen.h"
#include "key_state.h"
#include "main_window.h"

namespace tvdesk {

namespace {

bool ForWindow(const MainWindowState &state, const MSG &message)
{
    return message.hwnd == state.window || IsChild(state.window, message.hwnd);
}

// Bit 30 of a key message: the key was already down (auto-repeat).
bool Repeated(const MSG &message)
{
    return (message.lParam & (1L << 30)) != 0;
}

bool IsFullScreenToggle(const MSG &message)
{
    if (message.message == WM_KEYDOWN && message.wParam == VK_F11)
        return !win32::ModifierDown();
    // Alt+Enter comes as a system key, with bit 29 set for the Alt key.
    return message.message == WM_SYSKEYDOWN && message.wParam == VK_RETURN && (message.lParam & (1L << 29)) &&
           !win32::IsKeyDown(VK_CONTROL) && !win32::IsKeyDown(VK_SHIFT);
}

}  // namespace

bool RunFullScreenKey(MainWindowState &state, const MSG &message)
{
    if (!ForWindow(state, message))
        return false;
    if (IsFullScreenToggle(message)) {
        // A held key switches once.
        if (!Repeated(message))
            ToggleFullScreen(state);
        return true;
    }
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE && state.fullScreen.on) {
        LeaveFullScreen(state);
        return true;
    }
    return false;
}

bool RunRecallKey(MainWindowState &state, const MSG &message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_BACK || !ForWindow(state, message) ||
        win32::ModifierDown() || !PlayerShown(state))
        return false;
    const LRESULT wants =
        SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
    if (wants & (DLGC_WANTMESSAGE | DLGC_WANTCHARS))
        return false;
    // A held key recalls once; repeats would swap back and forth.
    if (!Repeated(message))
        RecallPreviousChannel(state);
    return true;
}

}  // namespace tvdesk
