#include <gtest/gtest.h>

#include "day_details.h"

namespace tvdesk {
namespace {

TEST(DayDetailText, DatesThenFestivalThenTermUncut)
{
    const struct {
        int year, month, day;
        const char *text;
    } kCases[] = {
        {2008, 8, 2, "2008年8月2日\n农历戊子年七月初二"},
        {2008, 8, 7, "2008年8月7日\n农历戊子年七月初七\n立秋"},
        {2008, 8, 8, "2008年8月8日\n农历戊子年七月初八\n中国男子节（爸爸节）"},
        // A festival and a term on one day: the festival first.
        {2008, 3, 5, "2008年3月5日\n农历戊子年正月廿八\n学雷锋\n惊蛰"},
        {2024, 12, 21, "2024年12月21日\n农历甲辰年冬月廿一\n国际篮球日\n冬至"},
        // Two names in one festival text, and a text longer than any cell.
        {2009, 3, 17, "2009年3月17日\n农历己丑年二月廿一\n中国国医节 国际航海日"},
        {2008, 11, 29, "2008年11月29日\n农历戊子年冬月初二\n国际声援巴勒斯坦人民日"},
        {2020, 5, 23, "2020年5月23日\n农历庚子年闰四月初一\n国际牛奶日"},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(c.text, DayDetailText(c.year, c.month, c.day)) << c.year << "-" << c.month << "-" << c.day;
}

TEST(FestivalNameOn, EmptyWhereTheTableHasNoRow)
{
    EXPECT_EQ("元旦", FestivalNameOn(1, 1));
    EXPECT_EQ("彝族年", FestivalNameOn(11, 22));
    EXPECT_EQ("", FestivalNameOn(2, 29));
    EXPECT_EQ("", FestivalNameOn(9, 14));
}

}  // namespace
}  // namespace tvdesk
