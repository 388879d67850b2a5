// The keys of full screen and of the channel recall: F11 and Alt+Enter go
// into full screen and out again, Esc leaves it, Backspace goes back to the
// previous channel. The full-screen keys come before every control, the page
// included, so that full screen can always be left; Backspace stays with a
// control that takes typed text, and with the tools panel.
#pragma once

#include <windows.h>

namespace tvdesk {

struct MainWindowState;

// Offered before the browser control's key handling; true when taken.
bool RunFullScreenKey(MainWindowState &state, const MSG &message);
// Offered after the window's channel keys; true when taken.
bool RunRecallKey(MainWindowState &state, const MSG &message);

}  // namespace tvdesk
