/*
 * Checks the conversion of Gregorian days to lunar dates, the year table behind it, and the
 * Chinese names and formatted text built from the result. Known days and rejected days pin the
 * conversion, while the table test proves that consecutive lunar years join up exactly. The
 * formatting tests then cover the whole path from a civil date to text, including dates that have
 * no lunar equivalent.
 */
#include <gtest/gtest.h>

#include "date_time.h"
#include "lunar_calendar.h"
#include "lunar_year_table.h"

namespace tvdesk {
namespace {

// A Gregorian day and the lunar date expected for it, given as valid, year, month, day and leap
// flag.
struct Conversion {
    int year, month, day;
    LunarDate lunar;
};

TEST(LunarCalendar, ConvertsKnownDays)
{
    // Days before the lunar new year belong to the previous lunar year, so 1 January 2023 is in
    // the twelfth month of 2022. A leap month repeats the number of the month before it and
    // differs by its flag.
    const Conversion cases[] = {
        {2008, 8, 8, {true, 2008, 7, 8, false}},
        {2023, 3, 22, {true, 2023, 2, 1, true}},   // 闰二月
        {2023, 1, 1, {true, 2022, 12, 10, false}},
        {1901, 1, 1, {true, 1900, 11, 11, false}},  // still the lunar year of 1900
        {1901, 2, 18, {true, 1900, 12, 30, false}},
        {1901, 2, 19, {true, 1901, 1, 1, false}},
        {2100, 2, 8, {true, 2099, 12, 30, false}},
        {2100, 12, 31, {true, 2100, 12, 1, false}},
        {1987, 7, 26, {true, 1987, 6, 1, true}},    // 闰六月
        {2012, 8, 17, {true, 2012, 7, 1, false}},
        {2018, 11, 7, {true, 2018, 9, 30, false}},
    };
    for (const Conversion &c : cases) {
        const LunarDate got = GregorianToLunar(c.year, c.month, c.day);
        EXPECT_TRUE(got.valid);
        EXPECT_EQ(got.year, c.lunar.year) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(got.month, c.lunar.month) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(got.day, c.lunar.day) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(got.leap, c.lunar.leap) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(LunarCalendar, RejectsDaysOutsideTheTableAndImpossibleDates)
{
    // The days just outside 1901 to 2100 come first, then dates that do not exist, such as 29
    // February in the common year 2009.
    const int cases[][3] = {{1900, 12, 31}, {2101, 1, 1}, {2008, 2, 30}, {2009, 2, 29},
                            {2008, 13, 1},  {2008, 0, 1}, {2008, 4, 0},  {-5, 1, 1}};
    for (const auto &c : cases)
        EXPECT_FALSE(GregorianToLunar(c[0], c[1], c[2]).valid) << c[0] << "-" << c[1] << "-" << c[2];
}

// Each lunar year must end the day before the next one begins.
TEST(LunarYearTable, YearsFollowEachOtherWithoutGapOrOverlap)
{
    // The table starts at 1900, a year before the first convertible day, because early 1901 still
    // lies in lunar year 1900.
    ASSERT_EQ(kLunarYearCount, static_cast<std::size_t>(kLunarLastYear - 1900 + 1));
    for (std::size_t i = 0; i < kLunarYearCount; ++i) {
        const LunarYearInfo &info = kLunarYears[i];
        EXPECT_EQ(info.year, 1900 + static_cast<int>(i));
        EXPECT_GE(info.leapMonth, 0);
        EXPECT_LE(info.leapMonth, 12);
        const int months = info.leapMonth != 0 ? 13 : 12;
        // One bit per month, set for 30 days and clear for 29; bits beyond the year's 12 or 13
        // months must be zero.
        EXPECT_EQ(info.longMonths >> months, 0u) << info.year;
        int length = 0;
        for (int m = 0; m < months; ++m)
            length += (info.longMonths >> m) & 1u ? 30 : 29;
        // Twelve months with six long ones make 12*29+6=354 days; a leap month moves the allowed
        // range up by 30.
        EXPECT_GE(length, months == 13 ? 383 : 353) << info.year;
        EXPECT_LE(length, months == 13 ? 385 : 355) << info.year;
        if (i + 1 == kLunarYearCount)
            break;
        const LunarYearInfo &next = kLunarYears[i + 1];
        // Midnight values differ by whole days, so the difference can be compared exactly with the
        // summed month lengths.
        const double begin = ToDateTimeValue({info.year, info.newYearMonth, info.newYearDay, 0, 0, 0});
        const double nextBegin =
            ToDateTimeValue({next.year, next.newYearMonth, next.newYearDay, 0, 0, 0});
        EXPECT_EQ(nextBegin - begin, length) << info.year;
    }
}

TEST(LunarNames, YearsMonthsAndDays)
{
    // Names repeat every 60 years, with 1984 starting a cycle: 2008 is 24 years on, which gives
    // the fifth stem and the first branch.
    EXPECT_EQ(LunarYearName(2008), "戊子");
    EXPECT_EQ(LunarYearName(1984), "甲子");
    EXPECT_EQ(LunarYearName(2023), "癸卯");
    EXPECT_EQ(LunarYearName(1900), "庚子");
    EXPECT_EQ(LunarYearName(2100), "庚申");

    EXPECT_EQ(LunarMonthName(1, false), "正月");
    EXPECT_EQ(LunarMonthName(7, false), "七月");
    EXPECT_EQ(LunarMonthName(11, false), "冬月");
    EXPECT_EQ(LunarMonthName(12, false), "腊月");
    EXPECT_EQ(LunarMonthName(4, true), "闰四月");

    // The days where the naming pattern changes: 10, 20 and 30 have their own forms, and 21 to 29
    // start with 廿.
    const std::pair<int, const char *> days[] = {{1, "初一"},  {10, "初十"}, {11, "十一"},
                                                 {20, "二十"}, {21, "廿一"}, {29, "廿九"},
                                                 {30, "三十"}};
    for (const auto &d : days)
        EXPECT_EQ(LunarDayName(d.first), d.second) << d.first;
}

TEST(LunarFormat, FillsTheSixPlaceholders)
{
    // Case matters: %y, %m and %d are Gregorian, while %S, %M and %D are lunar.
    const std::string format = "★★%y年%m月%d日★★\r\n\r\n农历%S年%M%D\r\n\r\n";
    EXPECT_EQ(FormatLunarDate({2008, 8, 8, 20, 0, 0}, format),
              "★★2008年8月8日★★\r\n\r\n农历戊子年七月初八\r\n\r\n");
    EXPECT_EQ(FormatLunarDate({2023, 4, 5, 0, 0, 0}, format),
              "★★2023年4月5日★★\r\n\r\n农历癸卯年闰二月十五\r\n\r\n");
    EXPECT_EQ(FormatLunarDate({2022, 12, 25, 0, 0, 0}, "%M%D"), "腊月初三");
}

TEST(LunarFormat, OutsideTheTableShowsMarkersForTheLunarPart)
{
    const std::string format = "★★%y年%m月%d日★★\r\n\r\n农历%S年%M%D\r\n\r\n";
    // Each lunar placeholder turns into its own "--", so the adjacent %M%D gives four dashes.
    EXPECT_EQ(FormatLunarDate({2101, 1, 1, 0, 0, 0}, format),
              "★★2101年1月1日★★\r\n\r\n农历--年----\r\n\r\n");
    EXPECT_EQ(FormatLunarDate({1900, 12, 31, 0, 0, 0}, "%y %S"), "1900 --");
}

TEST(LunarFormat, CopiesEverythingElseUnchanged)
{
    // An unknown letter, a doubled percent sign and a lone one at the end are all copied as they
    // stand.
    EXPECT_EQ(FormatLunarDate({2008, 8, 8, 0, 0, 0}, "%x %% 100%"), "%x %% 100%");
    EXPECT_EQ(FormatLunarDate({2008, 8, 8, 0, 0, 0}, ""), "");
}

}  // namespace
}  // namespace tvdesk
