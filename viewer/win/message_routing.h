// The order in which the main window's messages meet the keyboard handling,
// as an IE host needs it: the window's keys that work even in the page (full
// screen), then the browser control's active object while the focus is
// inside the control, then the window's other keys, then dialog navigation
// (Tab through the controls, Space and Enter on buttons). The keys
// themselves are one table (window_key_table.cpp); the shutdown warning's
// keys come before everything while it has them, and the mouse over the
// picture is watched on the way (double-click, pointer in full screen), and
// so are the clicks in the page, each of which lets it open one address outside.
#pragma once

#include <windows.h>

#include "main_window.h"

namespace tvdesk {

// True when the message has been handled (taken or dispatched); otherwise the
// message loop translates and dispatches it itself.
bool RouteMainWindowMessage(MainWindowState &state, MSG &message);

}  // namespace tvdesk
