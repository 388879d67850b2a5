// What the shutdown row tells the user: which of the hour, minute and second
// fields cannot make a moment, and whether a moment is armed and when it acts.
#pragma once

#include <string>

#include "date_time.h"
#include "shutdown_check.h"

namespace tvdesk {

enum class ShutdownField { Hour, Minute, Second };

// Whether a field's text is one or more ASCII digits naming a value within
// the field's range (0–23 for the hour, 0–59 for the minute and second).
bool ShutdownFieldValid(ShutdownField field, const std::string &text);

// The status line (UTF-8) for the fields and the watch as the last tick left
// them: "M月D日 HH:MM:SS 即将关机" while the warning counts down, else the
// first invalid field's rule, "已定时 M月D日 HH:MM:SS 关机" (the year in front
// when it is not that of `now`) while a moment is armed, "已取消，未定时"
// after a cancelled warning, "时刻已过，未定时" for a moment that had passed,
// and "未定时" otherwise: for the values written at start too, which are not
// the user's.
std::string ShutdownStatusText(const ShutdownWatch &watch, const ShutdownFields &fields, const CivilDateTime &now);

}  // namespace tvdesk
