// The order in which the main window's messages meet the keyboard handling,
// as an IE host needs it: the browser control's active object first while
// the focus is inside the control, then the window's own keys (the menu
// keys, the channel keys of window_keys.h, the recall key), then dialog
// navigation (Tab through the controls, Space and Enter on buttons). The
// full-screen keys come before all of them, and the shutdown warning's keys
// before everything while it has them; the mouse over the picture is
// watched on the way (double-click, pointer in full screen).
#pragma once

#include <windows.h>

#include "main_window.h"

namespace tvdesk {

// True when the message has been handled (taken or dispatched); otherwise the
// message loop translates and dispatches it itself.
bool RouteMainWindowMessage(MainWindowState &state, MSG &message);

}  // namespace tvdesk
