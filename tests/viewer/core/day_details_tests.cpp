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

// The tooltip: the lines above, the sexagenary line, the lunar festival, the
// holiday notices' 休 or 班, the day in 数九 or 三伏, the pentad.
TEST(DayTooltipText, DetailsThenSexagenaryThenLunarFestivalThenOfficialDayThenCountThenPentad)
{
    const struct {
        int year, month, day;
        const char *text;
    } kCases[] = {
        {2026, 12, 22, "2026年12月22日\n农历丙午年冬月十四\n冬至\n丙午年 庚子月 庚午日 【马年】\n一九第1天\n"
         "冬至 初候 蚯蚓结"},
        {2026, 2, 17,
         "2026年2月17日\n农历丙午年正月初一\n丙午年 庚寅月 壬戌日 【马年】\n春节\n休 春节\n七九第5天\n"
         "立春 三候 鱼陟负冰"},
        {2008, 8, 7,
         "2008年8月7日\n农历戊子年七月初七\n立秋\n戊子年 庚申月 己卯日 【鼠年】\n七夕\n中伏第10天\n立秋 初候 凉风至"},
        {2008, 8, 8,
         "2008年8月8日\n农历戊子年七月初八\n中国男子节（爸爸节）\n戊子年 庚申月 庚辰日 【鼠年】\n末伏第1天\n"
         "立秋 初候 凉风至"},
        {2024, 7, 29, "2024年7月29日\n农历甲辰年六月廿四\n甲辰年 辛未月 甲午日 【龙年】\n中伏第5天\n大暑 二候 土润溽暑"},
        // 除夕 2024: the notice only encourages a day off, and names none.
        {2024, 2, 9,
         "2024年2月9日\n农历癸卯年腊月三十\n癸卯年 丙寅月 癸卯日 【兔年】\n除夕\n六九第5天\n立春 二候 蛰虫始振"},
        // A make-up workday: its holiday, and that the day is worked.
        {2027, 2, 14,
         "2027年2月14日\n农历丁未年正月初九\n情人节\n丁未年 壬寅月 甲子日 【羊年】\n班 春节（调休上班）\n七九第1天\n"
         "立春 三候 鱼陟负冰"},
        {2008, 11, 29,
         "2008年11月29日\n农历戊子年冬月初二\n国际声援巴勒斯坦人民日\n戊子年 癸亥月 癸酉日 【鼠年】\n"
         "小雪 二候 天气上升地气下降"},
        // Outside the table: the lines of the date alone.
        {1900, 12, 31, "1900年12月31日\n农历--年----"},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(c.text, DayTooltipText(c.year, c.month, c.day)) << c.year << "-" << c.month << "-" << c.day;
}

TEST(FestivalNameOn, EmptyWhereTheTableHasNoRow)
{
    EXPECT_EQ("元旦", FestivalNameOn(2023, 1, 1));
    EXPECT_EQ("彝族年", FestivalNameOn(2023, 11, 22));
    EXPECT_EQ("", FestivalNameOn(2024, 2, 29));
    EXPECT_EQ("", FestivalNameOn(2023, 9, 14));
    EXPECT_EQ("感恩节", FestivalNameOn(2027, 11, 25));
    EXPECT_EQ("", FestivalNameOn(2027, 11, 26));
}

}  // namespace
}  // namespace tvdesk
