#include "window_keys.h"

#include "channel_keys.h"
#include "channel_name_window.h"
#include "element_ids.h"
#include "element_stacking.h"
#include "key_state.h"
#include "window_commands.h"

namespace tvdesk {

namespace {

struct StepKey {
    WPARAM key;
    int step;
};

// Bit 30 of a key message: the key was already down (an auto-repeat).
constexpr LPARAM kKeyWasDown = LPARAM{1} << 30;

constexpr StepKey kStepKeys[] = {{VK_NEXT, 1}, {VK_DOWN, 1}, {VK_PRIOR, -1}, {VK_UP, -1}};

int StepOf(WPARAM key)
{
    for (const StepKey &stepKey : kStepKeys)
        if (stepKey.key == key)
            return stepKey.step;
    return 0;
}

// The digit of a digit key of the main block or the number pad, or 0.
char DigitOf(WPARAM key)
{
    if (key >= '0' && key <= '9')
        return static_cast<char>(key);
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        return static_cast<char>('0' + (key - VK_NUMPAD0));
    return 0;
}

// What the control the key is for asks to handle itself (WM_GETDLGCODE).
LRESULT Wants(const MSG &message)
{
    return SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
}

void TypeDigit(MainWindowState &state, char digit, DWORD time)
{
    // A number whose second passed before its timer came is settled first.
    if (ChannelNumberExpired(state.channelNumber, time))
        OnChannelNumberTimer(state);
    KillTimer(state.window, kChannelNumberTimer);
    if (const ChannelEntry *chosen = TypeChannelDigit(state.channelNumber, digit, time)) {
        SelectChannel(state, *chosen);
    } else if (!state.channelNumber.digits.empty()) {
        ShowChannelNumber(state, state.channelNumber.digits);
        SetTimer(state.window, kChannelNumberTimer, kChannelDigitWindowMs, nullptr);
    } else {
        HideChannelNumber(state);
    }
}

}  // namespace

bool RunWindowKey(MainWindowState &state, const MSG &message)
{
    if (message.message != WM_KEYDOWN || (message.hwnd != state.window && !IsChild(state.window, message.hwnd)) ||
        win32::ModifierDown())
        return false;
    const WPARAM key = message.wParam;
    if (key == VK_ESCAPE) {
        if (PlayerShown(state))
            return false;
        BackToPlayer(state);
        return true;
    }
    const LRESULT wants = Wants(message);
    if (key == VK_RETURN) {
        // As in a dialog; the focus may have come by mouse, which marks no default button.
        if (!(wants & DLGC_BUTTON) || !(wants & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
            return false;
        SendMessageW(message.hwnd, BM_CLICK, 0, 0);
        return true;
    }
    const int step = StepOf(key);
    const char digit = DigitOf(key);
    // Channel keys change what the player shows: behind the tools panel they
    // stay with the focused control.
    if ((!step && !digit) || !PlayerShown(state))
        return false;
    if (wants & (DLGC_WANTMESSAGE | (digit ? DLGC_WANTCHARS : DLGC_WANTARROWS)))
        return false;
    if (digit) {
        // A held digit repeats: it is one digit, not a number of them.
        if (!(message.lParam & kKeyWasDown))
            TypeDigit(state, digit, static_cast<DWORD>(message.time));
        return true;
    }
    SelectChannel(state, StepButtonChannel(state.channel, step));
    return true;
}

void DropWaitingNumber(MainWindowState &state)
{
    KillTimer(state.window, kChannelNumberTimer);
    state.channelNumber = ChannelNumberEntry{};
    HideChannelNumber(state);
}

void OnChannelNumberTimer(MainWindowState &state)
{
    KillTimer(state.window, kChannelNumberTimer);
    HideChannelNumber(state);
    if (const ChannelEntry *chosen = SettleChannelNumber(state.channelNumber))
        SelectChannel(state, *chosen);
}

}  // namespace tvdesk
