#include "sexagenary.h"

#include "date_time.h"
#include "lunar_calendar.h"
#include "solar_terms.h"

namespace tvdesk {
namespace {

int PositiveModulo(long long value, int divisor)
{
    const int r = static_cast<int>(value % divisor);
    return r < 0 ? r + divisor : r;
}

// The 节 term that opens a solar month falls in each Gregorian month: 小寒
// in January, 立春 in February .. 大雪 in December.
int OpeningTermOfMonth(int month)
{
    return 2 * (month - 1);
}

// Months run on without a break through the cycle. The solar year begins at
// 立春 and its 寅月 takes its stem from the year's: the 寅月 of 4 AD, a 甲子
// year, was 丙寅 (2).
int MonthIndex(int year, int month, int day)
{
    const SolarTermDay opening = SolarTermDate(year, OpeningTermOfMonth(month));
    // The solar month in force, numbered by the Gregorian month whose 节 began
    // it; 0 for the 子月 begun by 大雪 of the year before.
    const int termMonth = opening.valid && day >= opening.day ? month : month - 1;
    const int solarYear = termMonth >= 2 ? year : year - 1;
    const int sinceTiger = (termMonth + 10) % 12;  // 寅月 0 .. 丑月 11
    return PositiveModulo(2 + 12LL * (solarYear - 4) + sinceTiger, 60);
}

}  // namespace

int SexagenaryDayIndex(long long dayNumber)
{
    return PositiveModulo(dayNumber - CivilDayNumber(1949, 10, 1), 60);
}

SexagenaryDate SexagenaryOn(int year, int month, int day)
{
    const LunarDate lunar = GregorianToLunar(year, month, day);
    if (!lunar.valid)
        return {false, 0, 0, 0, 0};
    return {true, PositiveModulo(lunar.year - 4, 60), MonthIndex(year, month, day),
            SexagenaryDayIndex(CivilDayNumber(year, month, day)), lunar.year};
}

}  // namespace tvdesk
