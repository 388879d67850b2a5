// The guide's times: "YYYYMMDDhhmmss ±hhmm" as XMLTV writes them, and a
// moment shown to the minute in a given offset.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "programme_guide.h"

namespace tvdesk {

// 14 digits (or 12, without the seconds), then, after spaces, the offset
// ±hhmm (at most ±14:59); without an offset the time is UTC, as XMLTV has
// it. False for anything else, or a date or time that does not exist.
bool ParseGuideTime(std::string_view text, GuideTime &time);

// "YYYY-MM-DD HH:MM" of the moment in the offset.
std::string GuideMinuteText(std::int64_t utc, int offsetMinutes);

// Seconds since 1970 UTC of a civil moment written in an offset; the
// fields are taken as they are (checked by the caller).
std::int64_t GuideUtc(int year, int month, int day, int hour, int minute, int second, int offsetMinutes);

}  // namespace tvdesk
