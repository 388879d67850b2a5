// The traditional festivals, kept by lunar date. Only a month that is not a
// leap month has them: in a year whose 五月 repeats, 端午 falls in the first
// 五月 alone. Names are UTF-8.
#pragma once

#include "lunar_calendar.h"

namespace tvdesk {

// The festival of a lunar date whose month has `monthDays` days; "" for none.
const char *LunarFestivalName(const LunarDate &date, int monthDays);

// The festival of a Gregorian day; "" for none and outside the supported range.
const char *LunarFestivalOn(int year, int month, int day);

}  // namespace tvdesk
