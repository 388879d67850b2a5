// Putting a top-level window above every non-topmost window, or back among
// them.
#pragma once

#include <windows.h>

namespace tvdesk {

// Into the topmost band, the windows it owns (a date box's drop-down
// calendar, a tooltip) with it and still above it. They are let go of for
// the move and owned again after it: Wine moves a window's owned windows
// along with it and files the window under the lowest of them, which keeps
// it out of the topmost band.
void SetWindowTopmost(HWND window, bool topmost);

}  // namespace tvdesk
