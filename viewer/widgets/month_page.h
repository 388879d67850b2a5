// What the lunar month calendar shows for one Gregorian month: the title and,
// for every day, its number, its lunar text, its festivals, solar term and
// the nine or 伏 it begins, and the whole text its tooltip shows.
#pragma once

#include <string>
#include <vector>

namespace tvdesk {

struct DayCell {
    int day;                // 1..31
    std::wstring number;    // "8"
    std::wstring lunar;     // "初八", or the lunar month's name on its first day ("七月", "闰四月")
    bool lunarMonthStart;   // lunar is a month name
    std::wstring festival;  // empty when the festival table has no row for the day
    std::wstring lunarFestival;  // "春节", empty on a day without a lunar festival
    std::wstring term;      // the solar term's name, empty on a day without one
    std::wstring season;    // "一九" .. "九九", "初伏", "中伏", "末伏" on their first days, else empty
    std::wstring details;   // the tooltip's lines joined with "\n" (DayTooltipText), uncut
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

// The cell's lines joined with "\n": number, lunar text and, when the day
// has them, the festival, the lunar festival, the solar term and the nine or 伏.
std::wstring DayCellText(const DayCell &cell);

}  // namespace tvdesk
