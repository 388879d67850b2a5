// Drawing of the lunar month calendar into a device context.
#pragma once

#include <windows.h>

#include "gdi_objects.h"
#include "lunar_month_geometry.h"
#include "month_page.h"

namespace tvdesk {

// The fonts, and the scale and the colours they and the drawing are made
// for.
struct LunarMonthFonts {
    win32::Font title;
    win32::Font header;
    win32::Font number;
    win32::Font lunar;
    win32::Font mark;  // the 休 or 班 in a cell's corner
    int dpi = 96;
    bool highContrast = false;  // the system's colours in place of the calendar's own
};

LunarMonthFonts CreateLunarMonthFonts(int dpi = 96, bool highContrast = false);

// Days of the shown month that are marked; 0 for none.
struct MonthMarks {
    int today;
    int selected;  // the keyboard selection, marked while the view has the focus
};

void PaintLunarMonth(HDC dc, const RECT &client, const LunarMonthGeometry &geometry,
                     const MonthPage &page, const MonthMarks &marks, const LunarMonthFonts &fonts);

}  // namespace tvdesk
