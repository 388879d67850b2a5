// Drawing of the lunar month calendar into a device context.
#pragma once

#include <windows.h>

#include "gdi_handles.h"
#include "lunar_month_geometry.h"
#include "month_page.h"

namespace tvdesk {

struct LunarMonthFonts {
    Font title;
    Font header;
    Font number;
    Font lunar;
};

LunarMonthFonts CreateLunarMonthFonts();

// todayDay is the day of the shown month that is today, or 0.
void PaintLunarMonth(HDC dc, const RECT &client, const LunarMonthGeometry &geometry,
                     const MonthPage &page, int todayDay, const LunarMonthFonts &fonts);

}  // namespace tvdesk
