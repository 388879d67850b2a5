// What a screen reader says for one day of the lunar month calendar: the
// tooltip's whole text on one line, the weekday after the date. UTF-8.
#pragma once

#include <string>

namespace tvdesk {

// "星期日" .. "星期六" for WeekdayNumber's 1..7; empty outside it.
std::string WeekdayName(int weekday);

// DayTooltipText's lines joined with blanks, the weekday after the first:
//   "2026年12月14日 星期一 农历丙午年冬月初六 丙午年 庚子月 壬戌日 【马年】"
std::string DaySpokenText(int year, int month, int day);

}  // namespace tvdesk
