#include "lunar_calendar.h"

#include "lunar_year_table.h"

namespace tvdesk {
namespace {

int LeapYearsBefore(int year)
{
    return (year - 1) / 4 - (year - 1) / 100 + (year - 1) / 400;
}

// Days from 1 January 1900 (years 1900 and later).
int DayNumber(int year, int month, int day)
{
    int days = 365 * (year - 1900) + LeapYearsBefore(year) - LeapYearsBefore(1900) + day - 1;
    for (int m = 1; m < month; ++m)
        days += DaysInMonth(year, m);
    return days;
}

int MonthCount(const LunarYearInfo &info)
{
    return info.leapMonth != 0 ? 13 : 12;
}

}  // namespace

LunarDate GregorianToLunar(int year, int month, int day)
{
    LunarDate result{false, 0, 0, 0, false};
    if (year < kLunarFirstYear || year > kLunarLastYear || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        return result;

    const int target = DayNumber(year, month, day);
    // The lunar year that holds the day began in `year` or the year before.
    std::size_t index = static_cast<std::size_t>(year - kLunarYears[0].year);
    if (target < DayNumber(year, kLunarYears[index].newYearMonth, kLunarYears[index].newYearDay))
        --index;
    const LunarYearInfo &info = kLunarYears[index];
    int offset = target - DayNumber(info.year, info.newYearMonth, info.newYearDay);

    for (int i = 0; i < MonthCount(info); ++i) {
        const int length = (info.longMonths >> i) & 1u ? 30 : 29;
        if (offset < length) {
            const bool afterLeap = info.leapMonth != 0 && i > info.leapMonth;
            result.valid = true;
            result.year = info.year;
            result.leap = info.leapMonth != 0 && i == info.leapMonth;
            result.month = afterLeap || result.leap ? i : i + 1;
            result.day = offset + 1;
            return result;
        }
        offset -= length;
    }
    return result;
}

int LunarMonthDays(int lunarYear, int month, bool leap)
{
    const int first = kLunarYears[0].year;
    if (lunarYear < first || lunarYear - first >= static_cast<int>(kLunarYearCount) || month < 1 ||
        month > 12)
        return 0;
    const LunarYearInfo &info = kLunarYears[lunarYear - first];
    if (leap && info.leapMonth != month)
        return 0;
    // The leap month takes the place after its namesake and pushes the later months on.
    const int index = leap || (info.leapMonth != 0 && month > info.leapMonth) ? month : month - 1;
    return (info.longMonths >> index) & 1u ? 30 : 29;
}

}  // namespace tvdesk
