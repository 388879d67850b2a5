/*
 * Reads XMLTV times into UTC seconds and writes such seconds back as text. ParseGuideTime takes
 * the fixed-width fields by position, checks them against the calendar, reads an optional offset
 * and leaves the sum to GuideUtc. The offset is kept beside the UTC value, so a moment can be
 * shown again in the time it was written in.
 */
#include "guide_time.h"

#include <cstdio>

#include "date_time.h"

namespace tvdesk {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

bool DigitsAt(std::string_view text, std::size_t at, std::size_t count, int &value)
{
    if (at + count > text.size())
        return false;
    // `value` is written even when a later character fails, so it counts only after a true result.
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

std::size_t SkipSpaces(std::string_view text, std::size_t at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n'))
        ++at;
    return at;
}

// "+hhmm" or "-hhmm" at `at`, the rest of the text blank.
bool ReadOffset(std::string_view text, std::size_t at, int &offsetMinutes)
{
    if (at >= text.size() || (text[at] != '+' && text[at] != '-'))
        return false;
    int hours = 0;
    int minutes = 0;
    if (!DigitsAt(text, at + 1, 2, hours) || !DigitsAt(text, at + 3, 2, minutes) || hours > 14 || minutes > 59)
        return false;
    if (SkipSpaces(text, at + 5) != text.size())
        return false;
    // The sign covers hours and minutes together: "-0330" is -210.
    offsetMinutes = (text[at] == '-' ? -1 : 1) * (hours * 60 + minutes);
    return true;
}

}  // namespace

std::int64_t GuideUtc(int year, int month, int day, int hour, int minute, int second, int offsetMinutes)
{
    // The offset is subtracted because local time runs ahead of UTC by it: 00:30 at +0100 is 23:30
    // UTC on the day before.
    return CivilDayNumber(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second -
           static_cast<std::int64_t>(offsetMinutes) * 60;
}

bool ParseGuideTime(std::string_view text, GuideTime &time)
{
    const std::size_t first = SkipSpaces(text, 0);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!DigitsAt(text, first, 4, year) || !DigitsAt(text, first + 4, 2, month) ||
        !DigitsAt(text, first + 6, 2, day) || !DigitsAt(text, first + 8, 2, hour) ||
        !DigitsAt(text, first + 10, 2, minute))
        return false;
    std::size_t at = first + 12;
    if (DigitsAt(text, at, 2, second))
        at += 2;
    // A digit left over means 13 digits or more than 14. This also refuses a lone seconds digit,
    // which DigitsAt may have left in `second`.
    if (at < text.size() && text[at] >= '0' && text[at] <= '9')
        return false;
    // The month is checked first, so DaysInMonth is asked only about a real one.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59)
        return false;
    int offsetMinutes = 0;
    // The spaces may be missing: "20240101120000+0100" is read too.
    at = SkipSpaces(text, at);
    if (at < text.size() && !ReadOffset(text, at, offsetMinutes))
        return false;
    // `time` is changed only here, so a failed parse leaves it as it was.
    time.utc = GuideUtc(year, month, day, hour, minute, second, offsetMinutes);
    time.offsetMinutes = offsetMinutes;
    return true;
}

std::string GuideMinuteText(std::int64_t utc, int offsetMinutes)
{
    // The offset is added back, the reverse of GuideUtc, and the sum counted on from 1970.
    const CivilDateTime civil = AddSeconds(CivilDateTime{1970, 1, 1, 0, 0, 0},
                                           utc + static_cast<std::int64_t>(offsetMinutes) * 60);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", civil.year, civil.month, civil.day, civil.hour,
                  civil.minute);
    return text;
}

}  // namespace tvdesk
