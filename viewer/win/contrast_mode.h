// The window in the system's high-contrast mode: while it is on, the window
// draws with the system's colours (no picture behind texts, the calendar and
// the current channel's frame in system colours, plain system menus);
// switched on or off while tvdesk runs, everything is drawn again.
#pragma once

#include <windows.h>

#include "main_window.h"

namespace tvdesk {

// Reads the setting (the state's stand-in, else the system's) and, when it
// changed, applies it to the menus and the calendar and redraws the window.
void FollowContrastSetting(MainWindowState &state);

// A label's colours in high contrast: window text on the window colour.
// Returns the brush for WM_CTLCOLORSTATIC.
LRESULT SystemLabelColours(HDC dc);

// The window's background in high contrast: the window colour.
void PaintSystemBackground(HWND window, HDC dc);

}  // namespace tvdesk
