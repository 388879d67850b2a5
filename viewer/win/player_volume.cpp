#include "player_volume.h"

#include <optional>

#include "channel_name_window.h"
#include "main_window.h"
#include "player_area.h"
#include "player_line.h"
#include "viewer_settings.h"

namespace tvdesk {

namespace {

void ApplyVolume(MainWindowState &state)
{
    if (state.player)
        state.player.functions().setVolume(state.player.get(), state.volume, state.muted ? 1 : 0);
    ShowPlayerNote(state, VolumeLine(state.volume, state.muted), kVolumeShowMs);
    if (state.remembers) {
        WriteSettingNumber(kVolumeSetting, static_cast<DWORD>(state.volume));
        WriteSettingNumber(kMutedSetting, state.muted ? 1 : 0);
    }
}

}  // namespace

void ChangeVolume(MainWindowState &state, int steps)
{
    const int wanted = state.volume + steps * kVolumeStep;
    state.volume = wanted < 0 ? 0 : wanted > 100 ? 100 : wanted;
    state.muted = false;
    ApplyVolume(state);
}

void ToggleMute(MainWindowState &state)
{
    state.muted = !state.muted;
    ApplyVolume(state);
}

bool TakePictureWheel(MainWindowState &state, const MSG &message)
{
    if (message.message != WM_MOUSEWHEEL || !StreamShows(state) || !IsWindowVisible(state.browser.host))
        return false;
    // The wheel's place is on the screen, whichever window the message is for.
    const POINT at = {static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
    RECT picture;
    if (!GetWindowRect(state.browser.host, &picture) || !PtInRect(&picture, at))
        return false;
    const int delta = GET_WHEEL_DELTA_WPARAM(message.wParam);
    // A fine wheel's part notch still moves a step.
    const int steps = delta / WHEEL_DELTA ? delta / WHEEL_DELTA : (delta > 0) - (delta < 0);
    if (steps)
        ChangeVolume(state, steps);
    return true;
}

void RestoreRememberedVolume(MainWindowState &state)
{
    if (const std::optional<DWORD> volume = ReadSettingNumber(kVolumeSetting); volume && *volume <= 100)
        state.volume = static_cast<int>(*volume);
    if (const std::optional<DWORD> muted = ReadSettingNumber(kMutedSetting); muted && *muted <= 1)
        state.muted = *muted == 1;
}

}  // namespace tvdesk
