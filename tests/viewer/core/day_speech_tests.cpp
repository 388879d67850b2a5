// A day as a screen reader speaks it: the tooltip's lines on one line, the
// weekday after the date.
#include <gtest/gtest.h>

#include "day_speech.h"

using namespace tvdesk;

TEST(DaySpokenText, TooltipLinesOnOneLineWithTheWeekdayAfterTheDate)
{
    const struct {
        int year, month, day;
        const char *text;
    } kCases[] = {
        {2026, 12, 22,
         "2026年12月22日 星期二 农历丙午年冬月十四 冬至 丙午年 庚子月 庚午日 【马年】 一九第1天 冬至 初候 蚯蚓结"},
        {2024, 2, 9,
         "2024年2月9日 星期五 农历癸卯年腊月三十 癸卯年 丙寅月 癸卯日 【兔年】 除夕 六九第5天 立春 二候 蛰虫始振"},
        {2008, 8, 7,
         "2008年8月7日 星期四 农历戊子年七月初七 立秋 戊子年 庚申月 己卯日 【鼠年】 七夕 中伏第10天 立秋 初候 凉风至"},
        // The holiday notices' days, as a reader speaks them.
        {2027, 2, 5,
         "2027年2月5日 星期五 农历丙午年腊月廿九 丙午年 壬寅月 乙卯日 【马年】 除夕 休 春节 六九第1天 立春 初候 东风解冻"},
        {2027, 1, 31,
         "2027年1月31日 星期日 农历丙午年腊月廿四 丙午年 辛丑月 庚戌日 【马年】 班 春节（调休上班） 五九第5天 大寒 三候 "
         "水泽腹坚"},
        // Outside the lunar table: the date and the weekday still.
        {1900, 12, 31, "1900年12月31日 星期一 农历--年----"},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(c.text, DaySpokenText(c.year, c.month, c.day)) << c.year << "-" << c.month << "-" << c.day;
}

TEST(WeekdayName, SundayFirstAndEmptyOutside)
{
    EXPECT_EQ("星期日", WeekdayName(1));
    EXPECT_EQ("星期六", WeekdayName(7));
    EXPECT_EQ("", WeekdayName(0));
    EXPECT_EQ("", WeekdayName(8));
}

TEST(DatePanelSpokenText, PanelLinesAsWordsWithoutStarsAndNoFestivalInWords)
{
    const struct {
        CivilDateTime now;
        const char *text;
    } kCases[] = {
        {{2026, 12, 14, 9, 0, 0}, "2026年12月14日 农历丙午年冬月初六 星期一 无节日"},
        {{2026, 2, 17, 9, 0, 0}, "2026年2月17日 农历丙午年正月初一 星期二 春节"},
        {{2023, 10, 1, 9, 0, 0}, "2023年10月1日 农历癸卯年八月十七 星期日 国庆节"},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(c.text, DatePanelSpokenText(c.now)) << c.now.year << "-" << c.now.month << "-" << c.now.day;
}
