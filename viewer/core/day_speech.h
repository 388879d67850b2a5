// What a screen reader says for a day: in the lunar month calendar, the
// tooltip's whole text on one line with the weekday after the date; on the
// date panel, its lines as words. UTF-8.
#pragma once

#include <string>

#include "date_time.h"

namespace tvdesk {

// "星期日" .. "星期六" for WeekdayNumber's 1..7; empty outside it.
std::string WeekdayName(int weekday);

// DayTooltipText's lines joined with blanks, the weekday after the first:
//   "2026年12月14日 星期一 农历丙午年冬月初六 丙午年 庚子月 壬戌日 【马年】"
std::string DaySpokenText(int year, int month, int day);

// The date panel (DatePanelText) as words on one line: without its stars,
// and "无节日" where the panel shows its decorative line for a day without
// a festival:
//   "2026年12月14日 农历丙午年冬月初六 星期一 无节日"
std::string DatePanelSpokenText(const CivilDateTime &now);

}  // namespace tvdesk
