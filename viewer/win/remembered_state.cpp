#include "remembered_state.h"

#include <cstdint>
#include <optional>

#include "system_menu_items.h"
#include "viewer_settings.h"
#include "wide_text.h"
#include "window_channels.h"
#include "window_commands.h"

namespace tvdesk {

namespace {

// Far beyond any desktop: a place further out is not one.
constexpr long kMostCoordinate = 1 << 20;

std::optional<long> ReadCoordinate(const wchar_t *name)
{
    const std::optional<DWORD> value = ReadSettingNumber(name);
    if (!value)
        return std::nullopt;
    const long coordinate = static_cast<long>(static_cast<std::int32_t>(*value));
    if (coordinate < -kMostCoordinate || coordinate > kMostCoordinate)
        return std::nullopt;
    return coordinate;
}

// The window's place as it stands outside full screen and minimizing.
RECT NormalPlace(const MainWindowState &state)
{
    if (state.fullScreen.on)
        return state.fullScreen.windowRect;
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    RECT place = {};
    if (IsIconic(state.window) && GetWindowPlacement(state.window, &placement))
        return placement.rcNormalPosition;
    GetWindowRect(state.window, &place);
    return place;
}

}  // namespace

void RememberChannel(const MainWindowState &state)
{
    if (state.remembers && state.channel.listed)
        WriteSettingText(kLastChannelSetting, win32::Utf8ToWide(state.channel.listed->key));
}

void ResumeLastChannel(MainWindowState &state)
{
    const std::optional<std::wstring> key = ReadSettingText(kLastChannelSetting);
    if (!key || state.list.channels.empty())
        return;
    const std::string wanted = win32::WideToUtf8(*key);
    for (std::size_t i = 0; i < state.list.channels.size(); ++i)
        if (state.list.channels[i].key == wanted) {
            SelectChannel(state, ListChannelAt(state, i));
            return;
        }
}

void RememberWindow(const MainWindowState &state)
{
    if (!state.remembers)
        return;
    const RECT place = NormalPlace(state);
    WriteSettingNumber(kWindowLeftSetting, static_cast<DWORD>(place.left));
    WriteSettingNumber(kWindowTopSetting, static_cast<DWORD>(place.top));
    WriteSettingNumber(kAlwaysOnTopSetting, state.alwaysOnTop ? 1 : 0);
}

void RestoreRememberedWindow(MainWindowState &state)
{
    const std::optional<long> left = ReadCoordinate(kWindowLeftSetting);
    const std::optional<long> top = ReadCoordinate(kWindowTopSetting);
    RECT place = {};
    if (left && top && GetWindowRect(state.window, &place)) {
        const RECT wanted = {*left, *top, *left + (place.right - place.left), *top + (place.bottom - place.top)};
        // A monitor that is gone takes the window back to where it opens.
        if (MonitorFromRect(&wanted, MONITOR_DEFAULTTONULL))
            SetWindowPos(state.window, nullptr, wanted.left, wanted.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (ReadSettingNumber(kAlwaysOnTopSetting).value_or(0) == 1)
        SetAlwaysOnTop(state, true);
}

}  // namespace tvdesk
