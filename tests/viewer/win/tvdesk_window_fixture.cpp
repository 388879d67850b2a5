#include "tvdesk_window_fixture.h"

std::wstring ButtonAddress(const char *trigger)
{
    return Wide(tvdesk::ChannelAddress(*tvdesk::FindButtonChannel(trigger)));
}

void TvdeskWindow::SetUp()
{
    GetLocalTime(&started);
    ASSERT_TRUE(tvdesk.Start(TVDESK_EXE)) << "tvdesk.exe did not show its window";
}

bool TvdeskWindow::BrowserShows(const std::wstring &address)
{
    return WaitUntil([&] { return tvdesk.Text(tvdesk::kPlayer) == address; }, 5000);
}

void TvdeskWindow::Keys(const char *keys, int delayMs)
{
    ASSERT_TRUE(tvdesk.PressKeys(keys, delayMs)) << "xdotool could not be started for " << keys;
}

bool TvdeskWindow::ChooseRegionalChannel(int index)
{
    HWND menu = tvdesk.ClickForMenu(tvdesk::kRegionalMenuButton);
    if (!menu)
        return false;
    tvdesk.ChooseMenuEntry(menu, index);
    return BrowserShows(Wide(tvdesk::ChannelAddress(tvdesk::kRegionalChannels[index])));
}
