/*
 * Converts between calendar fields and the day-count double by way of one whole number of seconds
 * from 1 January 1970. LinearSeconds leads into that number and FromLinearSeconds out of it;
 * AddSeconds uses both, so a carry over midnight, a month or a year needs no code of its own.
 * Divisions that may meet a negative number go through FloorDiv, which lets dates before 1970
 * follow the same formulas.
 */
#include "date_time.h"

#include <cmath>

namespace tvdesk {
namespace {

constexpr long long kSecondsPerDay = 86400;

long long FloorDiv(long long a, long long b)
{
    // C++ division cuts toward zero, so -1 / 86400 is 0; the correction makes it -1, the day
    // before 1 January 1970.
    long long q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Days from 1 January 1970 in the proleptic Gregorian calendar; month may lie
// outside 1..12 and day outside the month, both carry over.
long long DaysFromCivil(long long year, long long month, long long day)
{
    // The year takes its carry while month still holds the old value: month 14 adds a year and
    // becomes 2, month 0 takes one off and becomes 12.
    year += FloorDiv(month - 1, 12);
    month = month - 1 - FloorDiv(month - 1, 12) * 12 + 1;
    // Years are counted from March here, which puts the leap day at the very end and keeps it out
    // of the month offsets.
    year -= month <= 2 ? 1 : 0;
    const long long era = FloorDiv(year, 400);
    const long long yoe = year - era * 400;
    const long long mp = (month + 9) % 12;
    const long long doy = (153 * mp + 2) / 5;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + (day - 1);
}

void CivilFromDays(long long days, int &year, int &month, int &day)
{
    days += 719468;
    const long long era = FloorDiv(days, 146097);
    const long long doe = days - era * 146097;
    // The corrections take out the leap days; the last one keeps day 146096, the end of a 400-year
    // era, in year 399 instead of 400.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// 30 December 1899 counted from 1 January 1970.
constexpr long long kEpochDays = -25569;

long long LinearSeconds(const CivilDateTime &civil)
{
    const long long days = DaysFromCivil(civil.year, civil.month, civil.day);
    return days * kSecondsPerDay + static_cast<long long>(civil.hour) * 3600 +
           static_cast<long long>(civil.minute) * 60 + civil.second;
}

CivilDateTime FromLinearSeconds(long long seconds)
{
    CivilDateTime civil{};
    const long long days = FloorDiv(seconds, kSecondsPerDay);
    const long long timeOfDay = seconds - days * kSecondsPerDay;
    CivilFromDays(days, civil.year, civil.month, civil.day);
    civil.hour = static_cast<int>(timeOfDay / 3600);
    civil.minute = static_cast<int>(timeOfDay / 60 % 60);
    civil.second = static_cast<int>(timeOfDay % 60);
    return civil;
}

}  // namespace

// Days before the epoch carry the time of day as a negative fraction
// (-1.25 is 29 December 1899, 06:00), as the platform's date-time does.
double ToDateTimeValue(const CivilDateTime &civil)
{
    const long long seconds = LinearSeconds(civil);
    const long long unixDays = FloorDiv(seconds, kSecondsPerDay);
    const long long days = unixDays - kEpochDays;
    const double fraction =
        static_cast<double>(seconds - unixDays * kSecondsPerDay) / kSecondsPerDay;
    return days < 0 ? static_cast<double>(days) - fraction : static_cast<double>(days) + fraction;
}

CivilDateTime FromDateTimeValue(double value)
{
    value = ClampDateTime(value);
    const double whole = std::trunc(value);
    const long long days = static_cast<long long>(whole);
    // Rounding can give 86400, which FromLinearSeconds turns into midnight of the next day. For
    // -1.25 the whole part is -1 and the size of the fraction gives 21600 seconds, 06:00.
    const long long timeOfDay = std::llround(std::fabs(value - whole) * kSecondsPerDay);
    return FromLinearSeconds((days + kEpochDays) * kSecondsPerDay + timeOfDay);
}

int DaysInMonth(int year, int month)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    const bool leapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leapYear ? 29 : kDays[month - 1];
}

long long CivilDayNumber(int year, int month, int day)
{
    return DaysFromCivil(year, month, day);
}

int WeekdayNumber(const CivilDateTime &civil)
{
    // 1 January 1970 was a Thursday (5).
    const long long days = DaysFromCivil(civil.year, civil.month, civil.day);
    // FloorDiv keeps the remainder in 0..6 before 1970 too. Day 3, a Sunday, gives 3 - 7 + 4 + 1 =
    // 1.
    return static_cast<int>(days - FloorDiv(days + 4, 7) * 7 + 4) + 1;
}

double ClampDateTime(double value)
{
    // NaN fails both range comparisons, so without its own test it would be returned unchanged and
    // reach the integer cast in FromDateTimeValue.
    if (std::isnan(value) || value < kLowestDateTime)
        return kLowestDateTime;
    if (value > kHighestDateTime)
        return kHighestDateTime;
    return value;
}

CivilDateTime AddSeconds(const CivilDateTime &civil, long long seconds)
{
    return FromLinearSeconds(LinearSeconds(civil) + seconds);
}

}  // namespace tvdesk
