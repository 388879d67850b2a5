#include "month_page.h"

#include <initializer_list>

#include "date_time.h"
#include "day_details.h"
#include "lunar_calendar.h"
#include "lunar_festivals.h"
#include "season_counts.h"
#include "solar_terms.h"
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
        text = Utf8ToWide(LunarYearName(first.year));
    if (last.valid && (!first.valid || last.year != first.year)) {
        if (!text.empty())
            text += L'/';
        text += Utf8ToWide(LunarYearName(last.year));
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
    const LunarDate lunar = GregorianToLunar(year, month, day);
    cell.lunarMonthStart = lunar.valid && lunar.day == 1;
    if (lunar.valid)
        cell.lunar = Utf8ToWide(cell.lunarMonthStart ? LunarMonthName(lunar.month, lunar.leap)
                                                     : LunarDayName(lunar.day));
    cell.festival = Utf8ToWide(FestivalNameOn(month, day));
    if (lunar.valid)
        cell.lunarFestival =
            Utf8ToWide(LunarFestivalName(lunar, LunarMonthDays(lunar.year, lunar.month, lunar.leap)));
    cell.term = Utf8ToWide(SolarTermName(SolarTermOn(year, month, day)));
    const SeasonCount count = SeasonCountOn(year, month, day);
    if (count.day == 1)
        cell.season = Utf8ToWide(count.name);
    cell.details = Utf8ToWide(DayTooltipText(year, month, day));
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
    page.weeks = (page.firstColumn + dayCount + 6) / 7;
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
    std::wstring text = cell.number + L'\n' + cell.lunar;
    for (const std::wstring *name : {&cell.festival, &cell.lunarFestival, &cell.term, &cell.season}) {
        if (!name->empty())
            text += L'\n' + *name;
    }
    return text;
}

}  // namespace tvdesk
