// The 24 solar terms: the day on which the sun's apparent ecliptic longitude
// reaches each multiple of 15 degrees, reckoned in UTC+8 like the lunar
// table, for the years 1901 to 2100. Names are UTF-8.
#pragma once

namespace tvdesk {

inline constexpr int kSolarTermCount = 24;
inline constexpr int kSolarTermFirstYear = 1901;
inline constexpr int kSolarTermLastYear = 2100;

// Terms are numbered in the order of a Gregorian year: 0 is 小寒 (285
// degrees), 5 is 春分 (0 degrees), 23 is 冬至 (270 degrees). Term i falls in
// month i / 2 + 1, the even one in the first half of the month.
int SolarTermLongitude(int index);  // degrees; -1 for an index outside 0..23
const char *SolarTermName(int index);  // "" for an index outside 0..23

struct SolarTermDay {
    bool valid;  // false for a year or index outside the table
    int month;
    int day;
};

SolarTermDay SolarTermDate(int year, int index);

// The index of the term that falls on a day, or -1 for none (and for a day
// outside the table).
int SolarTermOn(int year, int month, int day);

// 冬至 of the year before the table (14:41 UTC+8 by the ephemeris that made
// the table): the term in force on the first days of 1901.
inline constexpr int kWinterSolsticeBeforeTableDay = 22;  // December 1900

struct TermInForce {
    bool valid;  // false for a day outside 1901-01-01 .. 2100-12-31
    int index;   // as SolarTermName's
    int year;    // the term's own date
    int month;
    int day;
};

// The last term on or before a day.
TermInForce SolarTermInForce(int year, int month, int day);

}  // namespace tvdesk
