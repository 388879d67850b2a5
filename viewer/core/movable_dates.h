// Days that move from year to year in the proleptic Gregorian calendar.
#pragma once

namespace tvdesk {

struct MonthDay {
    int month;
    int day;
};

// Easter Sunday by the Gregorian computus: 22 March to 25 April.
MonthDay EasterSunday(int year);

// Day of the month of the `nth` (1..5) `weekday` (1 Sunday .. 7 Saturday);
// 0 when the month has no such day.
int NthWeekdayOfMonth(int year, int month, int weekday, int nth);

}  // namespace tvdesk
