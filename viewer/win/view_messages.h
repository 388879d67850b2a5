// The main window's messages for full screen (and its pointer), the system
// menu items and the retry of a failed page, offered before its own handling.
#pragma once

#include <windows.h>

namespace tvdesk {

struct MainWindowState;

// True when the message is fully handled, with its result in `result`;
// false lets the window handle it as before.
bool HandleViewMessage(MainWindowState &state, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result);

}  // namespace tvdesk
