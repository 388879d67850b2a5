// What the once-a-second tick writes: the clock label and the date panel.
// Texts are UTF-8; the panel uses CR LF line ends.
#pragma once

#include <string>

#include "date_time.h"

namespace tvdesk {

// "09:05:07".
std::string ClockText(const CivilDateTime &now);
// Gregorian and lunar lines, weekday name, festival line without its kind digit.
std::string DatePanelText(const CivilDateTime &now);
// The festival name as the list shows it: the festival text without its kind digit.
std::string FestivalDisplayName(int month, int day);

}  // namespace tvdesk
