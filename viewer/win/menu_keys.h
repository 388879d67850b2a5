// The keys that open the menu "附加功能" (关闭, 最小化, 联系作者) at its label
// "频道选择", as the context-menu keys do elsewhere: the menu key, or
// Shift+F10 on keyboards without one. Its entries are then chosen with the
// arrows and Enter.
#pragma once

#include <windows.h>

#include "main_window.h"

namespace tvdesk {

// Runs a key message that opens the menu; false when it is not one.
bool RunMenuKey(MainWindowState &state, const MSG &message);

}  // namespace tvdesk
