// The main window's own keys, offered before dialog navigation:
// PgDn/PgUp and Down/Up step to the next or previous channel button, a
// channel number typed as one or two digits chooses that channel (the
// number shows over the picture while it waits), both only while the
// player shows; Enter
// presses the focused button and Esc goes back from the tools panel to the
// player. A key stays with the focused control when the control asks for it
// (edit boxes and the date box keep digits and arrows, the calendar its
// paging keys).
#pragma once

#include <windows.h>

#include "main_window.h"

namespace tvdesk {

// Runs the key of a WM_KEYDOWN for the main window or one of its elements;
// false when the key is not one of the window's own (then it goes on).
bool RunWindowKey(MainWindowState &state, const MSG &message);
// The wait for a second digit is over: chooses the channel the number names.
void OnChannelNumberTimer(MainWindowState &state);
// Forgets a number waiting for its second digit: another channel was chosen.
void DropWaitingNumber(MainWindowState &state);

}  // namespace tvdesk
