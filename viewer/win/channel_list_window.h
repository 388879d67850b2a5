// The channel list window ("全部频道", Ctrl+F): every channel of the user's
// list by number, name, group and whether it is a favourite, in a list a
// screen reader reads (its rows made only as they show, so that the list's
// bound opens at once), with a search field above that filters as the user
// types. Enter or a double-click chooses the row's channel as a key would
// and closes the window; Esc closes it; Ctrl+D or the row's menu sets or
// clears the row's favourite. One at a time, owned by the main window, laid
// out for its display scale, in the system's colours.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

#include "gdi_objects.h"

namespace tvdesk {

struct MainWindowState;

struct ChannelListWindow {
    HWND window = nullptr;
    std::vector<std::size_t> rows;  // the list's channels the search finds, in list order
    int dpi = 96;                   // the scale the window is laid out for
    win32::Font font;
    HWND focus = nullptr;  // the control that had the focus when the window was deactivated
};

bool RegisterChannelListWindowClass(HINSTANCE instance);
// Opens the window, the current channel selected and in view, the focus in
// the search field; an open one comes to the front. Nothing without a list.
void OpenChannelListWindow(MainWindowState &state);
void CloseChannelListWindow(MainWindowState &state);
// The list was replaced: the window searches the new one (and closes when
// the window has no list any more).
void SearchChannelListAgain(MainWindowState &state);
// The favourites changed: the rows show them afresh.
void RedrawChannelListRows(const MainWindowState &state);
// The window's keys (Tab, Enter, Esc, Ctrl+D, Ctrl+F, and the arrows from
// the search field to the rows): true when the message was its.
bool RouteChannelListWindowMessage(MainWindowState &state, MSG &message);

}  // namespace tvdesk
