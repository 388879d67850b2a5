// Where the parts of the lunar month calendar lie for a given client size.
#pragma once

#include <windows.h>

namespace tvdesk {

struct LunarMonthGeometry {
    RECT title;     // the whole title bar
    RECT previous;  // button: previous month
    RECT today;     // button: back to the current month
    RECT next;      // button: next month
    RECT header;    // weekday names
    RECT grid;      // the day cells
    int weeks;
};

// The title bar, the buttons and the header have their 96-dpi sizes times
// the scale `dpi`.
LunarMonthGeometry ComputeLunarMonthGeometry(int width, int height, int weeks, int dpi = 96);

// Cell of a grid position: column 0..6 (Sunday first), row 0..weeks-1.
RECT CellRect(const LunarMonthGeometry &geometry, int column, int row);

// Cell of day 1.. of a month whose first day lies in `firstColumn`.
RECT DayCellRect(const LunarMonthGeometry &geometry, int firstColumn, int day);

// The em box of a cell's 休 or 班 at the scale `dpi`: its top right corner,
// inside the today and selection frames.
RECT DayMarkRect(const RECT &cell, int dpi = 96);

}  // namespace tvdesk
