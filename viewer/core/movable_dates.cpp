#include "movable_dates.h"

#include "date_time.h"

namespace tvdesk {

// Gauss's Easter formula in Lichtenberg's form, which needs no table of
// exceptions: the Paschal full moon as a day of March (32 is 1 April), then
// the Sunday after it.
MonthDay EasterSunday(int year)
{
    const int century = year / 100;
    const int solarLunarShift = 15 + (3 * century + 3) / 4 - (8 * century + 13) / 25;
    const int solarShift = 2 - (3 * century + 3) / 4;
    const int golden = year % 19;
    const int moonAge = (19 * golden + solarLunarShift) % 30;
    const int stepBack = (moonAge + golden / 11) / 29;
    const int fullMoon = 21 + moonAge - stepBack;
    const int firstSunday = 7 - (year + year / 4 + solarShift) % 7;
    const int easter = fullMoon + 7 - (fullMoon - firstSunday) % 7;
    if (easter > 31)
        return {4, easter - 31};
    return {3, easter};
}

int NthWeekdayOfMonth(int year, int month, int weekday, int nth)
{
    const int firstWeekday = WeekdayNumber({year, month, 1, 0, 0, 0});
    const int day = 1 + (weekday - firstWeekday + 7) % 7 + 7 * (nth - 1);
    return nth >= 1 && day <= DaysInMonth(year, month) ? day : 0;
}

}  // namespace tvdesk
