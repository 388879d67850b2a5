#include "key_message.h"

#include "key_state.h"

namespace tvdesk {

namespace {

// Bit 30 of a key message: the key was already down (an auto-repeat).
constexpr LPARAM kKeyWasDown = LPARAM{1} << 30;
// Bit 29 of a system key message: Alt was down.
constexpr LPARAM kAltContext = LPARAM{1} << 29;

}  // namespace

bool IsKeyPress(const MSG &message)
{
    return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
}

KeyPress KeyPressOf(const MSG &message)
{
    const bool alt = win32::IsKeyDown(VK_MENU) || (message.message == WM_SYSKEYDOWN && (message.lParam & kAltContext));
    KeyPress press;
    press.key = static_cast<unsigned>(message.wParam);
    press.modifiers = (win32::IsKeyDown(VK_CONTROL) ? kCtrl : kNoModifier) | (alt ? kAlt : kNoModifier) |
                      (win32::IsKeyDown(VK_SHIFT) ? kShift : kNoModifier);
    press.repeat = (message.lParam & kKeyWasDown) != 0;
    return press;
}

bool ForWindow(HWND window, const MSG &message)
{
    return message.hwnd == window || IsChild(window, message.hwnd);
}

unsigned ControlTraitsOf(const MSG &message)
{
    const LRESULT wants =
        SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
    unsigned traits = kControlPlain;
    if (wants & DLGC_WANTARROWS)
        traits |= kControlWantsArrows;
    if (wants & DLGC_WANTCHARS)
        traits |= kControlWantsChars;
    if (wants & DLGC_WANTMESSAGE)
        traits |= kControlWantsAllKeys;
    // As in a dialog; the focus may have come by mouse, which marks no default button.
    if ((wants & DLGC_BUTTON) && (wants & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        traits |= kControlPushButton;
    return traits;
}

}  // namespace tvdesk
