#include <gtest/gtest.h>

#include <ostream>
#include <string>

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

// The whole panel: the Gregorian date, the lunar date, the weekday and the
// festival line, blank lines between them.
struct PanelCase {
    const char *name;
    CivilDateTime moment;
    const char *text;
};

const PanelCase kPanelCases[] = {
    {"ShowsGregorianLunarWeekdayAndFestival", {2008, 8, 8, 20, 0, 0},
     "★★2008年8月8日★★\r\n\r\n农历戊子年七月初八\r\n\r\n星期五\r\n\r\n中国男子节（爸爸节）"},
    {"SundayAndNewYearsDay", {2023, 1, 1, 0, 0, 0},
     "★★2023年1月1日★★\r\n\r\n农历壬寅年腊月初十\r\n\r\n星期日\r\n\r\n元旦"},
    {"PlainDayShowsTheFallbackWithoutItsDigit", {2024, 2, 29, 12, 0, 0},
     "★★2024年2月29日★★\r\n\r\n农历甲辰年正月二十\r\n\r\n星期四\r\n\r\n……(*^__^*)……"},
    // A lunar festival after the table's names, or alone in place of the
    // decorative line.
    {"LunarFestivalAfterTheTablesNames", {2020, 10, 1, 8, 0, 0},
     "★★2020年10月1日★★\r\n\r\n农历庚子年八月十五\r\n\r\n星期四\r\n\r\n国庆节 中秋"},
    {"LunarFestivalAlone", {2027, 2, 6, 8, 0, 0},
     "★★2027年2月6日★★\r\n\r\n农历丁未年正月初一\r\n\r\n星期六\r\n\r\n春节"},
    {"OutsideTheLunarTableKeepsTheOtherLines", {2101, 1, 1, 0, 0, 0},
     "★★2101年1月1日★★\r\n\r\n农历--年----\r\n\r\n星期六\r\n\r\n元旦"},
};

// The day alone in the test's name.
void PrintTo(const PanelCase &c, std::ostream *out)
{
    *out << c.moment.year << "-" << c.moment.month << "-" << c.moment.day;
}

class DatePanel : public ::testing::TestWithParam<PanelCase> {};

TEST_P(DatePanel, ShowsEveryLine)
{
    EXPECT_EQ(DatePanelText(GetParam().moment), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Days, DatePanel, ::testing::ValuesIn(kPanelCases),
                         [](const ::testing::TestParamInfo<PanelCase> &info) { return std::string(info.param.name); });

// The festival line under the panel: a lunar festival after the table's
// names, or alone in place of the decorative line.
TEST(DatePanelText, LunarFestivalsJoinTheFestivalLine)
{
    const struct {
        int year, month, day;
        const char *line;
    } kCases[] = {
        {2026, 9, 25, "中秋"},
        {2026, 2, 16, "除夕"},
        {2008, 8, 7, "七夕"},
        {2035, 9, 16, "国际臭氧层保护日 中秋"},
        {2027, 10, 8, "国际视觉日 重阳"},
        {2018, 4, 1, "愚人节 复活节"},
        {2027, 3, 28, "复活节"},
        {2026, 9, 24, "……(*^__^*)……"},
        {2101, 2, 1, "……(*^__^*)……"},  // past the lunar table: the table alone
    };
    for (const auto &c : kCases)
        EXPECT_EQ(c.line, FestivalLine(c.year, c.month, c.day)) << c.year << "-" << c.month << "-" << c.day;
}

}  // namespace
}  // namespace tvdesk
