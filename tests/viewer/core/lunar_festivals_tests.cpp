// The traditional festivals on published days, and over the whole table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "date_time.h"
#include "lunar_calendar.h"
#include "lunar_festivals.h"

namespace tvdesk {
namespace {

TEST(LunarFestivals, FallOnTheirPublishedDays)
{
    const struct {
        int year, month, day;
        const char *name;
    } kCases[] = {
        {2024, 2, 10, "春节"},
        {2024, 2, 24, "元宵"},
        {2024, 3, 11, "龙抬头"},
        {2008, 6, 8, "端午"},
        {2024, 8, 10, "七夕"},
        {2024, 8, 18, "中元"},
        {2008, 9, 14, "中秋"},
        {2024, 9, 17, "中秋"},
        {2024, 10, 11, "重阳"},
        {2025, 1, 7, "腊八"},
        {2025, 1, 22, "小年"},
        // 除夕 on 腊月三十, and on 廿九 in years whose 腊月 is short.
        {2024, 2, 9, "除夕"},
        {2025, 1, 28, "除夕"},
        {2026, 2, 16, "除夕"},
        {1901, 2, 18, "除夕"},
        // 七夕 on the day of 立秋.
        {2008, 8, 7, "七夕"},
        // Years with a leap 五月, 七月 and 二月: the festival in the first month only.
        {2009, 5, 28, "端午"},
        {2006, 7, 31, "七夕"},
        {2006, 8, 8, "中元"},
        {2023, 2, 21, "龙抬头"},
        // Plain days, the days either side of a short 腊月's end, and the
        // namesakes in the leap months: 闰五月初五, 闰七月初七, 闰二月初二.
        {2008, 8, 8, ""},
        {2025, 1, 27, ""},
        {2025, 1, 29, "春节"},
        {2009, 6, 27, ""},
        {2006, 8, 30, ""},
        {2006, 9, 7, ""},
        {2023, 3, 23, ""},
        {1900, 12, 31, ""},
        {2101, 1, 1, ""},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(c.name, std::string(LunarFestivalOn(c.year, c.month, c.day)))
            << c.year << "-" << c.month << "-" << c.day;
}

// Every lunar year of the table has each festival once, and 除夕 is the day
// before 春节.
TEST(LunarFestivals, EachOncePerLunarYearAndNewYearsEveBeforeNewYear)
{
    std::map<int, std::map<std::string, int>> counts;  // lunar year, name
    bool eveBefore = false;
    for (int year = kLunarFirstYear; year <= kLunarLastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                const std::string name = LunarFestivalOn(year, month, day);
                if (name == "春节") {
                    EXPECT_TRUE(eveBefore) << year << "-" << month << "-" << day;
                }
                eveBefore = name == "除夕";
                if (!name.empty())
                    ++counts[GregorianToLunar(year, month, day).year][name];
            }
        }
    }
    // The first and last lunar years are only partly in the range.
    for (int lunarYear = kLunarFirstYear; lunarYear < kLunarLastYear; ++lunarYear) {
        const std::map<std::string, int> &names = counts[lunarYear];
        EXPECT_EQ(11u, names.size()) << lunarYear;
        for (const auto &name : names)
            EXPECT_EQ(1, name.second) << lunarYear << " " << name.first;
    }
}

TEST(LunarMonthDays, LengthsOfPlainAndLeapMonths)
{
    const struct {
        int year, month;
        bool leap;
        int days;
    } kCases[] = {
        {2023, 12, false, 30},  // 除夕 2024-02-09 was 腊月三十
        {2024, 12, false, 29},  // 除夕 2025-01-28 was 腊月廿九
        {2023, 2, false, 30},   // 二月 2023: 02-20 .. 03-21
        {2023, 2, true, 29},    // 闰二月 2023: 03-22 .. 04-19
        {2023, 3, false, 29},   // after the leap month: 三月 from 04-20
        {2023, 3, true, 0},     // 2023's leap month is the second
        {1899, 1, false, 0},
        {2101, 1, false, 0},
        {2008, 13, false, 0},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(c.days, LunarMonthDays(c.year, c.month, c.leap))
            << c.year << " " << c.month << (c.leap ? " leap" : "");
}

}  // namespace
}  // namespace tvdesk
