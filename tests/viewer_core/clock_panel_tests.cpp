/*
 * Compares the clock and date panel texts with complete expected strings, so separators, blank
 * lines and the order of the parts are fixed along with the values.
 */
#include <gtest/gtest.h>

#include "clock_panel.h"

namespace tvdesk {
namespace {

TEST(ClockText, EveryPartHasTwoDigits)
{
    EXPECT_EQ(ClockText({2008, 8, 8, 9, 5, 7}), "09:05:07");
    EXPECT_EQ(ClockText({2008, 8, 8, 0, 0, 0}), "00:00:00");
    EXPECT_EQ(ClockText({2008, 8, 8, 23, 59, 59}), "23:59:59");
    EXPECT_EQ(ClockText({2008, 8, 8, 10, 10, 10}), "10:10:10");
}

TEST(DatePanelText, ShowsGregorianLunarWeekdayAndFestival)
{
    EXPECT_EQ(DatePanelText({2008, 8, 8, 20, 0, 0}),
              "★★2008年8月8日★★\r\n\r\n农历戊子年七月初八\r\n\r\n星期五\r\n\r\n"
              "中国男子节（爸爸节）");
}

TEST(DatePanelText, SundayAndNewYearsDay)
{
    EXPECT_EQ(DatePanelText({2023, 1, 1, 0, 0, 0}),
              "★★2023年1月1日★★\r\n\r\n农历壬寅年腊月初十\r\n\r\n星期日\r\n\r\n元旦");
}

TEST(DatePanelText, PlainDayShowsTheFallbackWithoutItsDigit)
{
    // 29 February has no festival, so the panel shows the table's fallback text minus its leading
    // kind digit.
    EXPECT_EQ(DatePanelText({2024, 2, 29, 12, 0, 0}),
              "★★2024年2月29日★★\r\n\r\n农历甲辰年正月二十\r\n\r\n星期四\r\n\r\n"
              "……(*^__^*)……");
}

TEST(DatePanelText, OutsideTheLunarTableKeepsTheOtherLines)
{
    // Only the lunar line turns to dashes; weekday and festival do not depend on the lunar table.
    EXPECT_EQ(DatePanelText({2101, 1, 1, 0, 0, 0}),
              "★★2101年1月1日★★\r\n\r\n农历--年----\r\n\r\n星期六\r\n\r\n元旦");
}

}  // namespace
}  // namespace tvdesk
