// Runs the main window's keys (the table in window_key_table.cpp): the key
// message is read once, the first row that fits takes it, and its command
// runs through the window's own routes (full screen, the window's commands,
// the channel changes). A channel number typed as digits waits here for its
// second digit, and shows over the picture while it waits.
#pragma once

#include <windows.h>

#include "key_table.h"
#include "main_window.h"
#include "shown_channel.h"

namespace tvdesk {

// Runs a key message for the main window or one of its controls, at the
// stage it reaches (before the page in the browser box sees it, or after);
// false when no key of the window takes it (then it goes on).
bool RunWindowKey(MainWindowState &state, const MSG &message, KeyStage stage);
// A channel chosen by a key (or by the channel list window, as a key
// would): the focus follows it to its button, or off the channel buttons.
void SelectChannelByKey(MainWindowState &state, const ShownChannel &channel);
// The wait for a second digit is over: chooses the channel the number names.
void OnChannelNumberTimer(MainWindowState &state);
// Forgets a number waiting for its second digit: another channel was chosen.
void DropWaitingNumber(MainWindowState &state);

}  // namespace tvdesk
