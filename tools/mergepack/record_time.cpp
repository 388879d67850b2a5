/*
 * Converts between Unix times and 64-bit counts of 100 ns ticks since 1601, held as two 32-bit
 * halves, and prints such a count as a UTC date. Printing goes from ticks to Unix seconds, then to
 * a day number and a second of the day, and the day number to a calendar date.
 */
#include "record_time.h"

#include <cstdio>

using namespace plugsetup;

namespace {

constexpr uint64_t kTicksPerSecond = 10000000;
constexpr int64_t kSecondsFrom1601To1970 = 11644473600;
constexpr int64_t kSecondsPerDay = 86400;

// The cast comes before the shift, as shifting a 32-bit value by 32 is undefined.
uint64_t Ticks(RecordTime time)
{
    return (static_cast<uint64_t>(time.high) << 32) | time.low;
}

struct CivilDate {
    int64_t year;
    unsigned month;
    unsigned day;
};

// Proleptic Gregorian date of a day count from 1970-01-01 (H. Hinnant's
// civil_from_days).
CivilDate CivilFromDays(int64_t days)
{
    // Counts days from 0000-03-01, so a leap day falls at the end of its year. Day 0 becomes
    // 719468: era 4, year 369 of the era, day 306 of that year, month index 10, which is 1
    // January; January and February then add one to the year, giving 1970.
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const unsigned day = static_cast<unsigned>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const unsigned month = static_cast<unsigned>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

} // namespace

RecordTime RecordTimeFromUnix(UnixTime time)
{
    // Tested before the cast below, which would turn a negative sum into a huge tick count.
    if (time.seconds < -kSecondsFrom1601To1970)
        return {0, 0};
    const uint64_t ticks = static_cast<uint64_t>(time.seconds + kSecondsFrom1601To1970) * kTicksPerSecond +
                           time.nanoseconds / 100;
    return {static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32)};
}

UnixTime UnixFromRecordTime(RecordTime time)
{
    const uint64_t ticks = Ticks(time);
    return {static_cast<int64_t>(ticks / kTicksPerSecond) - kSecondsFrom1601To1970,
            static_cast<uint32_t>(ticks % kTicksPerSecond) * 100};
}

std::string FormatRecordTime(RecordTime time)
{
    const uint64_t ticks = Ticks(time);
    const int64_t seconds = static_cast<int64_t>(ticks / kTicksPerSecond) - kSecondsFrom1601To1970;
    const unsigned fraction = static_cast<unsigned>(ticks % kTicksPerSecond);
    int64_t days = seconds / kSecondsPerDay;
    int64_t secondOfDay = seconds % kSecondsPerDay;
    // Division truncates towards zero, so one second before 1970 gives day 0 and second -1; this
    // makes it day -1, second 86399, or 1969-12-31 23:59:59.
    if (secondOfDay < 0) {
        secondOfDay += kSecondsPerDay;
        --days;
    }
    const CivilDate date = CivilFromDays(days);

    char text[64];
    int length = snprintf(text, sizeof text, "%04lld-%02u-%02u %02u:%02u:%02u", static_cast<long long>(date.year),
                          date.month, date.day, static_cast<unsigned>(secondOfDay / 3600),
                          static_cast<unsigned>(secondOfDay / 60 % 60), static_cast<unsigned>(secondOfDay % 60));
    if (length > 0 && fraction != 0)
        length += snprintf(text + length, sizeof text - length, ".%07u", fraction);
    // snprintf returns the length it wanted, which may exceed the buffer, so it is checked before
    // being used as the string's length.
    if (length <= 0 || static_cast<size_t>(length) >= sizeof text)
        return "(unreadable time)";
    return std::string(text, static_cast<size_t>(length)) + " UTC";
}
