// The channel's name in large text over the top-left corner of the picture
// for two seconds after a channel change in full screen, and a channel
// number being typed ("1-") while it waits for its second digit, in full
// screen or not: a topmost tool window owned by the main window that never
// takes the focus or the mouse.
#pragma once

#include <windows.h>

#include <string>

#include "channel_table.h"

namespace tvdesk {

struct MainWindowState;

// How long the name stays, from the latest change.
inline constexpr UINT kChannelNameShowMs = 2000;

bool RegisterChannelNameClass(HINSTANCE instance);
// Shows the channel's caption (the button's text or the menu entry's);
// nothing outside full screen.
void ShowChannelName(MainWindowState &state, const ChannelEntry &channel);
void ShowChannelName(MainWindowState &state, const std::wstring &name);
// A short line over the picture for a few seconds, in full screen or not:
// what the player cannot show (a stream, a list that could not be read).
void ShowPlayerNote(MainWindowState &state, const std::wstring &note);
void HideChannelName(MainWindowState &state);
// Shows the digits typed so far, until HideChannelNumber.
void ShowChannelNumber(MainWindowState &state, const std::string &digits);
// Hides the number shown, not a channel's name.
void HideChannelNumber(MainWindowState &state);

}  // namespace tvdesk
