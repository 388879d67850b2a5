#include "window_keys.h"

#include "channel_change.h"
#include "channel_keys.h"
#include "channel_list_window.h"
#include "channel_mark.h"
#include "channel_name_window.h"
#include "element_ids.h"
#include "element_stacking.h"
#include "focus_keeping.h"
#include "full_screen.h"
#include "key_message.h"
#include "player_volume.h"
#include "window_channels.h"
#include "window_commands.h"
#include "window_key_table.h"

namespace tvdesk {

namespace {

// The digit of a digit key of the main block or the number pad.
char DigitOf(WPARAM key)
{
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        return static_cast<char>('0' + (key - VK_NUMPAD0));
    return static_cast<char>(key);
}

// The channel the waiting number names, the number cleared.
ShownChannel SettleNumber(MainWindowState &state)
{
    if (state.list.channels.empty())
        return SettleChannelNumber(state.channelNumber);
    const std::size_t index = ListChannelNumbered(state.listNumbers, state.channelNumber.digits);
    state.channelNumber.digits.clear();
    return ListChannelAt(state, index);
}

// The channel to choose now that `digit` was typed: the number names one and
// cannot grow; none while it waits for more.
ShownChannel TypeNumberDigit(MainWindowState &state, char digit, DWORD time)
{
    if (state.list.channels.empty())
        return TypeChannelDigit(state.channelNumber, digit, time);
    if (!AddChannelDigit(state.channelNumber, digit, time) ||
        ListNumberCanGrow(state.listNumbers, state.channelNumber.digits))
        return {};
    return SettleNumber(state);
}

void TypeDigit(MainWindowState &state, char digit, DWORD time)
{
    // A number whose second passed before its timer came is settled first.
    if (ChannelNumberExpired(state.channelNumber, time))
        OnChannelNumberTimer(state);
    KillTimer(state.window, kChannelNumberTimer);
    if (const ShownChannel chosen = TypeNumberDigit(state, digit, time)) {
        SelectChannelByKey(state, chosen);
    } else if (!state.channelNumber.digits.empty()) {
        ShowChannelNumber(state, state.channelNumber.digits);
        SetTimer(state.window, kChannelNumberTimer, kChannelDigitWindowMs, nullptr);
    } else {
        HideChannelNumber(state);
    }
}

void RunKeyCommand(MainWindowState &state, WindowKeyCommand command, const MSG &message)
{
    switch (command) {
    case WindowKeyCommand::ToggleFullScreen:
        ToggleFullScreen(state);
        break;
    case WindowKeyCommand::LeaveFullScreen:
        LeaveFullScreen(state);
        break;
    case WindowKeyCommand::OpenExtraMenu:
        OpenExtraMenu(state);
        break;
    case WindowKeyCommand::BackToPlayer:
        BackToPlayer(state);
        break;
    case WindowKeyCommand::PressButton:
        SendMessageW(message.hwnd, BM_CLICK, 0, 0);
        break;
    case WindowKeyCommand::NextChannel:
        SelectChannelByKey(state, StepChannel(state, 1));
        break;
    case WindowKeyCommand::PreviousChannel:
        SelectChannelByKey(state, StepChannel(state, -1));
        break;
    case WindowKeyCommand::ChannelDigit:
        TypeDigit(state, DigitOf(message.wParam), static_cast<DWORD>(message.time));
        break;
    case WindowKeyCommand::RecallChannel:
        RecallPreviousChannel(state);
        FollowChannelByKey(state, ChannelButtonId(state, state.channel));
        break;
    case WindowKeyCommand::OpenChannelList:
        OpenChannelListWindow(state);
        break;
    case WindowKeyCommand::VolumeUp:
        ChangeVolume(state, 1);
        break;
    case WindowKeyCommand::VolumeDown:
        ChangeVolume(state, -1);
        break;
    case WindowKeyCommand::ToggleMute:
        ToggleMute(state);
        break;
    }
}

}  // namespace

void SelectChannelByKey(MainWindowState &state, const ShownChannel &channel)
{
    if (!channel)
        return;
    SelectChannel(state, channel);
    FollowChannelByKey(state, ChannelButtonId(state, channel));
}

bool RunWindowKey(MainWindowState &state, const MSG &message, KeyStage stage)
{
    if (!IsKeyPress(message) || !ForWindow(state.window, message))
        return false;
    const KeyPress press = KeyPressOf(message);
    KeySituation situation;
    situation.fullScreen = state.fullScreen.on;
    situation.playerShown = PlayerShown(state);
    situation.listLoaded = !state.list.channels.empty();
    // Asked only for the keys a control may keep: the question goes to the
    // control itself, the page's too.
    if (KeyAsksControl(kWindowKeys, stage, press))
        situation.control = ControlTraitsOf(message);
    const WindowKey *row = FindWindowKey(kWindowKeys, stage, press, situation);
    if (!row)
        return false;
    if (KeyRunsCommand(*row, press))
        RunKeyCommand(state, row->command, message);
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
    SelectChannelByKey(state, SettleNumber(state));
}

}  // namespace tvdesk
