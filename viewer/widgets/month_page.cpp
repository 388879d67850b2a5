#include "month_page.h"

#include "date_time.h"
#include "day_details.h"
#include "lunar_calendar.h"
#include "wide_text.h"

namespace tvdesk {

namespace {

// The lunar year names of a month's first and last day, "戊子年" or, when a
// lunar new year falls inside the month, "丁亥/戊子年".
std::wstring LunarYearTitle(int year, int month, int lastDay)
{
    const LunarDate first = GregorianToLunar(year, month, 1);
    const LunarDate last = GregorianToLunar(year, month, lastDay);
    std::wstring text;
    if (first.valid)
        text = win32::Utf8ToWide(LunarYearName(first.year));
    if (last.valid && (!first.valid || last.year != first.year)) {
        if (!text.empty())
            text += L'/';
        text += win32::Utf8ToWide(LunarYearName(last.year));
    }
    if (!text.empty())
        text += L"\x5E74";  // 年
    return text;
}

DayCell MakeCell(int year, int month, int day)
{
    DayCell cell;
    cell.day = day;
    cell.number = std::to_wstring(day);
    cell.lines = DayCellLines(year, month, day);
    cell.mark = OfficialDayOn(year, month, day).kind;
    cell.details = win32::Utf8ToWide(DayTooltipText(year, month, day));
    return cell;
}

}  // namespace

MonthPage BuildMonthPage(int year, int month)
{
    MonthPage page;
    page.year = year;
    page.month = month;
    const int dayCount = DaysInMonth(year, month);
    page.firstColumn = WeekdayNumber(CivilDateTime{year, month, 1, 0, 0, 0}) - 1;
    page.weeks = MonthWeekRows(year, month);
    page.title = std::to_wstring(year) + L"\x5E74" + std::to_wstring(month) + L"\x6708";  // 年 月
    const std::wstring lunarYear = LunarYearTitle(year, month, dayCount);
    if (!lunarYear.empty())
        page.title += L' ' + lunarYear;
    page.days.reserve(static_cast<size_t>(dayCount));
    for (int day = 1; day <= dayCount; ++day)
        page.days.push_back(MakeCell(year, month, day));
    return page;
}

std::wstring DayCellText(const DayCell &cell)
{
    std::wstring text = cell.number;
    for (const CellLine &line : cell.lines)
        text += L'\n' + win32::Utf8ToWide(line.text);
    return text;
}

}  // namespace tvdesk
