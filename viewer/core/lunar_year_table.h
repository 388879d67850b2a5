// One row per lunar year: when it begins, its leap month and which of its
// months are long (30 days). Internal to the lunar conversion.
#pragma once

#include <cstddef>

namespace tvdesk {

struct LunarYearInfo {
    int year;             // Gregorian year in which the lunar year begins
    int newYearMonth;     // Gregorian month and day of the first day of 正月
    int newYearDay;
    int leapMonth;        // the leap month follows this month; 0: no leap month
    unsigned longMonths;  // bit i set: the i-th month of the year, leap month counted, has 30 days
};

extern const LunarYearInfo kLunarYears[];
extern const std::size_t kLunarYearCount;

}  // namespace tvdesk
