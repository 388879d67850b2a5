#include "season_counts.h"

#include <initializer_list>

#include "date_time.h"
#include "sexagenary.h"
#include "solar_terms.h"

namespace tvdesk {
namespace {

const char *const kNineNames[9] = {"一九", "二九", "三九", "四九", "五九",
                                   "六九", "七九", "八九", "九九"};
const char *const kFuNames[3] = {"初伏", "中伏", "末伏"};

constexpr int kNineLength = 9;
constexpr int kFuLength = 10;  // 初伏 and 末伏; 中伏 runs on to 末伏, 10 or 20 days
constexpr int kGengStem = 6;   // 庚, the seventh stem

constexpr int kSummerSolstice = 11;  // 夏至
constexpr int kAutumnBegins = 14;    // 立秋
constexpr int kWinterSolstice = 23;  // 冬至

long long TermDayNumber(int year, int term)
{
    const SolarTermDay day = SolarTermDate(year, term);
    return CivilDayNumber(year, day.month, day.day);
}

long long WinterSolstice(int year)
{
    if (year < kSolarTermFirstYear)
        return CivilDayNumber(kSolarTermFirstYear - 1, 12, kWinterSolsticeBeforeTableDay);
    return TermDayNumber(year, kWinterSolstice);
}

// The first 庚 day on or after a day.
long long FirstGengFrom(long long dayNumber)
{
    const int stem = SexagenaryDayIndex(dayNumber) % 10;
    return dayNumber + (kGengStem - stem + 10) % 10;
}

SeasonCount NineOn(int year, long long dayNumber)
{
    // The nines begun by 冬至 last year reach into March; this year's start in December.
    for (const long long start : {WinterSolstice(year - 1), WinterSolstice(year)}) {
        const long long offset = dayNumber - start;
        if (offset >= 0 && offset < 9 * kNineLength)
            return {kNineNames[offset / kNineLength], static_cast<int>(offset % kNineLength) + 1};
    }
    return {"", 0};
}

// 初伏 begins on the third 庚 day counting from 夏至 and 中伏 on the fourth;
// 末伏 on the first 庚 day counting from 立秋. In both counts the term's own
// day counts when it is a 庚 day (some almanacs count from the day after).
// 三伏 ends ten days after 末伏 begins.
SeasonCount FuOn(int year, long long dayNumber)
{
    const long long firstPeriod = FirstGengFrom(TermDayNumber(year, kSummerSolstice)) + 2 * 10;
    const long long lastPeriod = FirstGengFrom(TermDayNumber(year, kAutumnBegins));
    const long long starts[3] = {firstPeriod, firstPeriod + kFuLength, lastPeriod};
    if (dayNumber < starts[0] || dayNumber >= starts[2] + kFuLength)
        return {"", 0};
    int period = 2;
    while (dayNumber < starts[period])
        --period;
    return {kFuNames[period], static_cast<int>(dayNumber - starts[period]) + 1};
}

}  // namespace

SeasonCount SeasonCountOn(int year, int month, int day)
{
    if (year < kSolarTermFirstYear || year > kSolarTermLastYear || month < 1 || month > 12 ||
        day < 1 || day > DaysInMonth(year, month))
        return {"", 0};
    const long long dayNumber = CivilDayNumber(year, month, day);
    const SeasonCount nine = NineOn(year, dayNumber);
    return nine.day != 0 ? nine : FuOn(year, dayNumber);
}

}  // namespace tvdesk
