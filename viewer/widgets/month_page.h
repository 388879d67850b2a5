// What the lunar month calendar shows for one Gregorian month: the title and,
// for every day, its number, the lines its cell can show and the whole text
// its tooltip shows.
#pragma once

#include <string>
#include <vector>

#include "day_cell_lines.h"
#include "official_days.h"

namespace tvdesk {

struct DayCell {
    int day;                      // 1..31
    std::wstring number;          // "8"
    std::vector<CellLine> lines;  // every line the cell can show (DayCellLines)
    OfficialDayKind mark;         // 休 or 班 in the cell's corner, on a day the holiday notices name
    std::wstring details;         // the tooltip's lines joined with "\n" (DayTooltipText), uncut
};

struct MonthPage {
    int year;
    int month;
    int firstColumn;  // column of day 1: 0 is Sunday .. 6 is Saturday
    int weeks;        // grid rows the month needs: 4..6
    std::wstring title;  // "2008年8月 戊子年"
    std::vector<DayCell> days;  // days[0] is day 1
};

// The page for a month; the caller keeps year and month within the range
// the lunar conversion supports.
MonthPage BuildMonthPage(int year, int month);

// The number and every line the cell can show, joined with "\n".
std::wstring DayCellText(const DayCell &cell);

}  // namespace tvdesk
