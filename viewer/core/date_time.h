// The date-time value: days since 30 December 1899 as a double, the time of
// day as the fraction; tvdesk works with whole seconds.
#pragma once

namespace tvdesk {

struct CivilDateTime {
    int year;
    int month;   // 1..12
    int day;     // 1..31
    int hour;    // 0..23
    int minute;  // 0..59
    int second;  // 0..59
};

// Range used before values are compared: 1 January 100 to 31 December 9999.
inline constexpr double kLowestDateTime = -657434.0;
inline constexpr double kHighestDateTime = 2958465.0;

// Proleptic Gregorian date and time of day to the date-time value.
double ToDateTimeValue(const CivilDateTime &civil);
// The inverse, rounded to the whole second; the value is clamped first.
CivilDateTime FromDateTimeValue(double value);
// Days in a month of the proleptic Gregorian calendar; 0 for a month outside 1..12.
int DaysInMonth(int year, int month);
// Days from 1 January 1970 (negative before it), for counting days between dates.
long long CivilDayNumber(int year, int month, int day);
// 1 is Sunday, 7 is Saturday.
int WeekdayNumber(const CivilDateTime &civil);
// Into [kLowestDateTime, kHighestDateTime]; a value that is not a number becomes the lowest.
double ClampDateTime(double value);
// The same moment moved by a number of seconds (may cross days, months, years).
CivilDateTime AddSeconds(const CivilDateTime &civil, long long seconds);

}  // namespace tvdesk
