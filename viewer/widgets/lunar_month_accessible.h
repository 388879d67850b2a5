// The lunar month calendar view as a screen reader sees it: a table named
// with the page's title, one cell per day of the month (child id = day),
// each named with the day's spoken text (DaySpokenText), the selected day
// selected and, while the view has the focus, focused; a cell's location is
// its rectangle on the screen. The object reads the view through the view's
// own messages, so it holds nothing that the view changes.
#pragma once

#include <windows.h>

#include "accessible_object.h"

namespace tvdesk {

// A new object for `view` with one reference, the caller's.
win32::AccessibleObject *CreateLunarMonthAccessible(HWND view);

}  // namespace tvdesk
