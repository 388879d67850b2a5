// What the lunar month calendar tells about one day beyond its cell: the
// festival line of the day, and the day's whole text for its tooltip. UTF-8.
#pragma once

#include <string>

namespace tvdesk {

// The festival text of a day as the date panel shows it, or an empty text
// when the festival table has no row for the day.
std::string FestivalNameOn(int month, int day);

// Lines joined with "\n": the Gregorian date, the lunar date, then the
// festival text and the solar term's name when the day has them, uncut.
//   "2008年8月7日\n农历戊子年七月初七\n立秋"
std::string DayDetailText(int year, int month, int day);

}  // namespace tvdesk
