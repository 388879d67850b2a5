// The sexagenary (干支) year, month and day of a Gregorian day, as places
// 0 (甲子) .. 59 (癸亥) in the cycle; SexagenaryName gives the text.
#pragma once

namespace tvdesk {

struct SexagenaryDate {
    bool valid;     // false outside 1901-01-01 .. 2100-12-31
    int year;       // the lunar year's: it changes at 春节, as the date panel's does
    int month;      // changes at the twelve 节 terms: 立春 begins 寅月 .. 小寒 丑月
    int day;        // a continuous 60-day cycle
    int lunarYear;  // the lunar year, whose animal goes with the year name
};

SexagenaryDate SexagenaryOn(int year, int month, int day);

// The day's place in the cycle from its CivilDayNumber: 1949-10-01 was 甲子.
int SexagenaryDayIndex(long long dayNumber);

}  // namespace tvdesk
