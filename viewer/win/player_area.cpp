#include "player_area.h"

#include <string>

#include "channel_name_window.h"
#include "element_ids.h"
#include "engine_settings.h"
#include "main_window.h"
#include "page_reload.h"
#include "player_line.h"
#include "wide_text.h"

namespace tvdesk {

namespace {

// Where tvplayer.dll lies: the program's own folder, or the one the caller set.
std::wstring PlayerFolder(const MainWindowState &state)
{
    if (!state.playerFolder.empty())
        return state.playerFolder;
    const std::wstring program = ProgramPath();
    const std::size_t slash = program.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : program.substr(0, slash);
}

// Loaded once, at the first stream; a missing player is not looked for again.
bool HavePlayer(MainWindowState &state)
{
    if (state.player)
        return true;
    if (state.playerTried)
        return false;
    state.playerTried = true;
    if (!LoadPlayer(PlayerFolder(state), state.browser.host, state.window, kPlayerNotifyMessage, state.player))
        return false;
    state.player.functions().setVolume(state.player.get(), state.volume, state.muted ? 1 : 0);
    return true;
}

HWND PlayerWindow(const MainWindowState &state)
{
    return state.player ? state.player.functions().window(state.player.get()) : nullptr;
}

void StopStream(MainWindowState &state)
{
    state.play = 0;
    if (!state.player)
        return;
    state.player.functions().stop(state.player.get());
    if (HWND window = PlayerWindow(state))
        ShowWindow(window, SW_HIDE);
}

std::size_t AddressCount(const MainWindowState &state)
{
    return state.channel.listed ? state.channel.listed->sources.size() : 0;
}

void PlayAddress(MainWindowState &state);

// The play failed for `reason`: the next address, or a wait, or the end.
void PlayFailed(MainWindowState &state, const std::wstring &reason)
{
    state.play = 0;
    switch (StreamFailed(state.streamRetry, AddressCount(state), MillisecondsNow(state))) {
    case StreamStep::PlayNext:
        PlayAddress(state);
        return;
    case StreamStep::Wait:
        state.failureReason = reason;
        ArmChannelRetry(state);
        return;
    case StreamStep::GiveUp:
        state.failureReason = reason;
        SetPlayerLine(state, FailureLine(reason, false, 0));
        return;
    }
}

// Plays the channel's address the retry stands at, with the list's user
// agent and referrer for it.
void PlayAddress(MainWindowState &state)
{
    const std::size_t count = AddressCount(state);
    if (!count || !state.player)
        return;
    const ChannelSource &source = state.channel.listed->sources[state.streamRetry.address % count];
    const std::wstring address = win32::Utf8ToWide(source.address);
    TvPlayerOpen open = {};
    open.size = sizeof(open);
    open.address = address.c_str();
    open.userAgent = source.userAgent.empty() ? nullptr : source.userAgent.c_str();
    open.referrer = source.referrer.empty() ? nullptr : source.referrer.c_str();
    state.failureReason.clear();
    SetPlayerLine(state, kConnectingLine);
    state.play = state.player.functions().play(state.player.get(), &open);
    if (!state.play)
        PlayFailed(state, FailureReason(TVPLAYER_OTHER, 0));
}

}  // namespace

bool StreamShows(const MainWindowState &state)
{
    return state.player && ShownChannelIsStream(state.channel);
}

void ShowChannelInPlayer(MainWindowState &state)
{
    StartStreamRetry(state.streamRetry);
    state.failureReason.clear();
    if (!ShownChannelIsStream(state.channel)) {
        StopStream(state);
        SetPlayerLine(state, std::wstring());
        return;
    }
    if (!HavePlayer(state)) {
        SetPlayerLine(state, kNoPlayerLine);
        return;
    }
    if (HWND window = PlayerWindow(state))
        ShowWindow(window, SW_SHOWNA);
    FitPlayerArea(state);
    PlayAddress(state);
}

void FitPlayerArea(MainWindowState &state)
{
    HWND window = PlayerWindow(state);
    RECT client = {};
    // Above the blank page, over the whole box.
    if (window && IsWindowVisible(window) && GetClientRect(state.browser.host, &client))
        SetWindowPos(window, HWND_TOP, 0, 0, client.right, client.bottom, SWP_NOACTIVATE);
    PlacePictureLine(state);
}

void OnPlayerNotify(MainWindowState &state, WPARAM play)
{
    // A play that was stopped or replaced says nothing.
    if (!state.player || state.play == 0 || play != state.play)
        return;
    TvPlayerStatus status = {};
    status.size = sizeof(status);
    if (!state.player.functions().status(state.player.get(), &status) || status.play != state.play)
        return;
    if (status.noSound && !state.noSoundSaid) {
        state.noSoundSaid = true;
        ShowPlayerNote(state, kNoSoundNote);
    }
    switch (status.state) {
    case TVPLAYER_CONNECTING:
        SetPlayerLine(state, kConnectingLine);
        break;
    case TVPLAYER_BUFFERING:
        SetPlayerLine(state, kBufferingLine);
        break;
    case TVPLAYER_PLAYING:
        StreamPlaying(state.streamRetry);
        SetPlayerLine(state, std::wstring());
        break;
    case TVPLAYER_FAILED:
        PlayFailed(state, FailureReason(status.failure, status.httpStatus));
        break;
    default:
        break;
    }
}

bool TakeDueStreamRetry(MainWindowState &state)
{
    if (!TakeStreamRetry(state.streamRetry, AddressCount(state), MillisecondsNow(state)))
        return false;
    PlayAddress(state);
    return true;
}

void DropPlayer(MainWindowState &state)
{
    state.play = 0;
    state.player.Reset();
}

}  // namespace tvdesk
