// Gregorian to Chinese lunar calendar, and the lunar formatting that fills
// the date panel's placeholders. Texts are UTF-8.
#pragma once

#include <string>

#include "date_time.h"

namespace tvdesk {

// First and last Gregorian days the conversion supports.
inline constexpr int kLunarFirstYear = 1901;
inline constexpr int kLunarLastYear = 2100;

struct LunarDate {
    bool valid;  // false outside the supported range
    int year;    // Gregorian year in which this lunar year begins
    int month;   // 1..12
    int day;     // 1..30
    bool leap;   // a leap (intercalary) month
};

LunarDate GregorianToLunar(int year, int month, int day);

// Days of a lunar month, 29 or 30; 0 for a month the table does not hold (a
// leap month in a year whose leap month is another).
int LunarMonthDays(int lunarYear, int month, bool leap);

// "戊子" for the lunar year that began in 2008.
std::string LunarYearName(int lunarYear);
// "甲子" for 0 .. "癸亥" for 59: a place in the sexagenary cycle, taken modulo 60.
std::string SexagenaryName(int cycleIndex);
// "鼠" .. "猪": the zodiac animal of the lunar year that began in that Gregorian year.
std::string ZodiacAnimal(int lunarYear);
// "七月", "正月", "腊月", "闰四月".
std::string LunarMonthName(int month, bool leap);
// "初一" .. "初十", "十一" .. "二十", "廿一" .. "三十".
std::string LunarDayName(int day);

// Copies `format`, replacing %y, %m, %d with the Gregorian year, month and day
// and %S, %M, %D with the lunar year, month and day names of `when`.
std::string FormatLunarDate(const CivilDateTime &when, const std::string &format);

}  // namespace tvdesk
