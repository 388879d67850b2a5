#include "solar_terms.h"

#include "date_time.h"
#include "solar_term_table.h"

namespace tvdesk {
namespace {

const char *const kSolarTermNames[kSolarTermCount] = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
    "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
    "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

bool ValidIndex(int index)
{
    return index >= 0 && index < kSolarTermCount;
}

bool InTable(int year)
{
    return year >= kSolarTermFirstYear &&
           static_cast<std::size_t>(year - kSolarTermFirstYear) < kSolarTermYearCount;
}

int DayOf(int year, int index)
{
    const std::uint64_t row = kSolarTermDayOffsets[year - kSolarTermFirstYear];
    return kSolarTermBaseDay[index] + static_cast<int>((row >> (2 * index)) & 3u);
}

}  // namespace

int SolarTermLongitude(int index)
{
    return ValidIndex(index) ? (285 + 15 * index) % 360 : -1;
}

const char *SolarTermName(int index)
{
    return ValidIndex(index) ? kSolarTermNames[index] : "";
}

SolarTermDay SolarTermDate(int year, int index)
{
    if (!ValidIndex(index) || !InTable(year))
        return {false, 0, 0};
    return {true, index / 2 + 1, DayOf(year, index)};
}

int SolarTermOn(int year, int month, int day)
{
    if (!InTable(year) || month < 1 || month > 12)
        return -1;
    // The two terms of a month are the only candidates.
    for (int index = 2 * (month - 1); index < 2 * month; ++index) {
        if (DayOf(year, index) == day)
            return index;
    }
    return -1;
}

TermInForce SolarTermInForce(int year, int month, int day)
{
    if (!InTable(year) || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return {false, -1, 0, 0, 0};
    // The month's own terms, then the one before them.
    for (int index = 2 * month - 1; index >= 2 * (month - 1); --index) {
        if (DayOf(year, index) <= day)
            return {true, index, year, month, DayOf(year, index)};
    }
    if (month > 1)
        return {true, 2 * month - 3, year, month - 1, DayOf(year, 2 * month - 3)};
    const int winterSolstice = kSolarTermCount - 1;
    if (InTable(year - 1))
        return {true, winterSolstice, year - 1, 12, DayOf(year - 1, winterSolstice)};
    return {true, winterSolstice, year - 1, 12, kWinterSolsticeBeforeTableDay};
}

}  // namespace tvdesk
