// What the once-a-second tick writes: the clock label and the date panel.
// Texts are UTF-8; the panel uses CR LF line ends.
#pragma once

#include <string>

#include "date_time.h"

namespace tvdesk {

// What the date panel asks the lunar formatting to fill.
inline constexpr char kLunarDateFormat[] = "★★%y年%m月%d日★★\r\n\r\n农历%S年%M%D\r\n\r\n";

// "09:05:07".
std::string ClockText(const CivilDateTime &now);
// Gregorian and lunar lines, weekday name, festival line (FestivalLine).
std::string DatePanelText(const CivilDateTime &now);
// The festival table's text of a day without its kind digit.
std::string FestivalDisplayName(int year, int month, int day);
// The panel's last line: the table's names, then the lunar festival after a
// space ("国庆节 中秋"); the decorative fallback only when the day has neither.
std::string FestivalLine(int year, int month, int day);

}  // namespace tvdesk
