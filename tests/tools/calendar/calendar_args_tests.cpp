#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calendar_cli.h"

namespace tvdesk {
namespace {

TEST(CalendarArgs, AcceptsPanelAndLunarCommands)
{
    CalendarArgs panel = ParseCalendarArgs({"panel", "2008-08-08", "09:05:07"});
    ASSERT_TRUE(panel.ok) << panel.error;
    EXPECT_EQ(panel.command.kind, CalendarCommandKind::Panel);
    EXPECT_EQ(panel.command.first.year, 2008);
    EXPECT_EQ(panel.command.first.hour, 9);
    EXPECT_EQ(panel.command.first.second, 7);

    panel = ParseCalendarArgs({"panel", "2101-01-01"});
    ASSERT_TRUE(panel.ok) << panel.error;
    EXPECT_EQ(panel.command.first.hour, 0);

    const CalendarArgs lunar = ParseCalendarArgs({"lunar", "1901-01-01", "2100-12-31"});
    ASSERT_TRUE(lunar.ok) << lunar.error;
    EXPECT_EQ(lunar.command.kind, CalendarCommandKind::Lunar);
    EXPECT_EQ(lunar.command.last.year, 2100);

    const CalendarArgs days = ParseCalendarArgs({"days", "1901-01-01", "2100-12-31"});
    ASSERT_TRUE(days.ok) << days.error;
    EXPECT_EQ(days.command.kind, CalendarCommandKind::Days);
    EXPECT_EQ(days.command.first.year, 1901);
    EXPECT_EQ(days.command.last.day, 31);

    const CalendarArgs terms = ParseCalendarArgs({"terms", "1901", "2100"});
    ASSERT_TRUE(terms.ok) << terms.error;
    EXPECT_EQ(terms.command.kind, CalendarCommandKind::Terms);
    EXPECT_EQ(terms.command.first.year, 1901);
    EXPECT_EQ(terms.command.last.year, 2100);

    const CalendarArgs cells = ParseCalendarArgs({"cells", "2024-02"});
    ASSERT_TRUE(cells.ok) << cells.error;
    EXPECT_EQ(cells.command.kind, CalendarCommandKind::Cells);
    EXPECT_EQ(cells.command.first.day, 1);
    EXPECT_EQ(cells.command.last.month, 2);
    EXPECT_EQ(cells.command.last.day, 29);
    EXPECT_TRUE(ParseCalendarArgs({"cells", "1901-01"}).ok);
    EXPECT_TRUE(ParseCalendarArgs({"cells", "2100-12"}).ok);
}

TEST(CalendarArgs, RejectsMalformedArgumentsWithAMessage)
{
    const std::vector<std::vector<std::string>> rejected = {
        {},
        {"moon", "2008-08-08"},
        {"panel"},
        {"panel", "2008-8-8"},
        {"panel", "2008-02-30"},
        {"panel", "2008-13-01"},
        {"panel", "0099-12-31"},
        {"panel", "2008-08-08", "24:00:00"},
        {"panel", "2008-08-08", "9:05:07"},
        {"panel", "2008-08-08", "09:05:07", "x"},
        {"lunar", "2008-08-08"},
        {"lunar", "1900-12-31", "1901-01-05"},
        {"lunar", "2100-12-01", "2101-01-01"},
        {"lunar", "2008-08-09", "2008-08-08"},
        {"lunar", "2008-08-0x", "2008-08-09"},
        {"days"},
        {"days", "2008-08-08"},
        {"days", "2008-08-08", "2008-08-09", "2008-08-10"},
        {"days", "1900-12-31", "1901-01-01"},
        {"days", "2100-12-31", "2101-01-01"},
        {"days", "2008-08-09", "2008-08-08"},
        {"days", "2008-02-30", "2008-03-01"},
        {"days", "2008/08/08", "2008-08-09"},
        {"terms"},
        {"terms", "2008"},
        {"terms", "2008", "2009", "2010"},
        {"terms", "1900", "1901"},
        {"terms", "2100", "2101"},
        {"terms", "2009", "2008"},
        {"terms", "08", "2008"},
        {"terms", "2008", "20O8"},
        {"terms", "2008-01-01", "2008-12-31"},
        {"terms", "+2008", "2008"},
        {"cells"},
        {"cells", "2027-10", "2027-11"},
        {"cells", "2027-10-01"},
        {"cells", "2027-1"},
        {"cells", "2027-00"},
        {"cells", "2027-13"},
        {"cells", "2027/10"},
        {"cells", "1900-12"},
        {"cells", "2101-01"},
        {"cells", "２０２７-10"},
        {"holidays"},
        {"holidays", "27"},
        {"holidays", "2027", "2028"},
        {"holidays", "0000"},
        {"holidays", "2027-01"},
        {"pentads", "2027-02-09"},
        {"pentads", "1900-12-31", "1901-01-01"},
        {"pentads", "2100-12-31", "2101-01-01"},
        {"pentads", "2027-02-10", "2027-02-09"},
    };
    for (const auto &args : rejected) {
        const CalendarArgs parsed = ParseCalendarArgs(args);
        EXPECT_FALSE(parsed.ok) << (args.empty() ? "" : args.back());
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST(CalendarCommand, LunarPrintsOneLinePerDay)
{
    const CalendarArgs parsed = ParseCalendarArgs({"lunar", "2023-03-21", "2023-03-23"});
    ASSERT_TRUE(parsed.ok);
    std::ostringstream out;
    RunCalendarCommand(parsed.command, out);
    EXPECT_EQ(out.str(),
              "2023-03-21 2023 2 30 0\n"
              "2023-03-22 2023 2 1 1\n"
              "2023-03-23 2023 2 2 1\n");
}

std::vector<std::string> OutputLines(const std::vector<std::string> &args)
{
    const CalendarArgs parsed = ParseCalendarArgs(args);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    std::ostringstream out;
    RunCalendarCommand(parsed.command, out);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(CalendarCommand, TermsPrintsEveryTermOfTheYearsInOrder)
{
    const std::vector<std::string> year2008 = OutputLines({"terms", "2008", "2008"});
    ASSERT_EQ(24u, year2008.size());
    EXPECT_EQ("2008-01-06 小寒", year2008[0]);
    EXPECT_EQ("2008-02-04 立春", year2008[2]);
    EXPECT_EQ("2008-03-20 春分", year2008[5]);
    EXPECT_EQ("2008-12-21 冬至", year2008[23]);

    const std::vector<std::string> all = OutputLines({"terms", "1901", "2100"});
    ASSERT_EQ(4800u, all.size());
    EXPECT_EQ("1901-01-06 小寒", all.front());
    EXPECT_EQ("2100-12-22 冬至", all.back());
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(all[i - 1].substr(0, 10), all[i].substr(0, 10)) << all[i];
}

// Date, sexagenary year, month and day, animal, then the lunar festival, the
// term, the nine and the 伏 that begin on the day, each after one blank.
TEST(CalendarCommand, DaysPrintsTheSexagenaryNamesAndTheDaysNames)
{
    EXPECT_EQ((std::vector<std::string>{
                  "2026-12-21 丙午 庚子 己巳 马",
                  "2026-12-22 丙午 庚子 庚午 马 冬至 一九",
                  "2026-12-23 丙午 庚子 辛未 马",
              }),
              OutputLines({"days", "2026-12-21", "2026-12-23"}));
    EXPECT_EQ((std::vector<std::string>{
                  "2008-08-07 戊子 庚申 己卯 鼠 七夕 立秋",
                  "2008-08-08 戊子 庚申 庚辰 鼠 末伏",
              }),
              OutputLines({"days", "2008-08-07", "2008-08-08"}));
    // 立春 before 春节, and 除夕 on 腊月三十.
    EXPECT_EQ((std::vector<std::string>{
                  "2024-02-03 癸卯 乙丑 丁酉 兔",
                  "2024-02-04 癸卯 丙寅 戊戌 兔 立春",
                  "2024-02-05 癸卯 丙寅 己亥 兔 六九",
              }),
              OutputLines({"days", "2024-02-03", "2024-02-05"}));
    EXPECT_EQ((std::vector<std::string>{"2024-02-09 癸卯 丙寅 癸卯 兔 除夕", "2024-02-10 甲辰 丙寅 甲辰 龙 春节"}),
              OutputLines({"days", "2024-02-09", "2024-02-10"}));

    const std::vector<std::string> all = OutputLines({"days", "1901-01-01", "2100-12-31"});
    ASSERT_EQ(73049u, all.size());
    EXPECT_EQ("1901-01-01 庚子 戊子 己卯 鼠", all.front());
    EXPECT_EQ("2100-12-31 庚申 戊子 丁未 猴 二九", all.back());
}

// The month as the view paints it at its own size: October 2027 has six
// week rows, so one line below the number, two where a lunar festival and a
// term must both stay.
TEST(CalendarCommand, CellsPrintsEachDayAsItsCellIsDrawn)
{
    const std::vector<std::string> october = OutputLines({"cells", "2027-10"});
    ASSERT_EQ(31u, october.size());
    const std::vector<std::string> expected = {
        // 休 and 班 after the number, where the notice for 2027 names the day.
        "2027-10-01 | 1 | 休 | 国庆节", "2027-10-02 | 2 | 休 | 初三", "2027-10-03 | 3 | 休 | 初四",
        "2027-10-04 | 4 | 休 | 初五",   "2027-10-05 | 5 | 休 | 初六", "2027-10-06 | 6 | 休 | 初七",
        "2027-10-07 | 7 | 休 | 初八",   "2027-10-08 | 8 | 重阳",     "2027-10-09 | 9 | 班 | 初十",
        "2027-10-10 | 10 | 十一",   "2027-10-11 | 11 | 十二",   "2027-10-12 | 12 | 十三",
        "2027-10-13 | 13 | 十四",   "2027-10-14 | 14 | 十五",   "2027-10-15 | 15 | 十六",
        "2027-10-16 | 16 | 十七",   "2027-10-17 | 17 | 十八",   "2027-10-18 | 18 | 十九",
        "2027-10-19 | 19 | 二十",   "2027-10-20 | 20 | 廿一",   "2027-10-21 | 21 | 廿二",
        "2027-10-22 | 22 | 廿三",   "2027-10-23 | 23 | 霜降",   "2027-10-24 | 24 | 廿五",
        "2027-10-25 | 25 | 廿六",   "2027-10-26 | 26 | 廿七",   "2027-10-27 | 27 | 廿八",
        "2027-10-28 | 28 | 廿九",   "2027-10-29 | 29 | 十月",   "2027-10-30 | 30 | 初二",
        "2027-10-31 | 31 | 初三",
    };
    EXPECT_EQ(expected, october);

    // A five-week month: two lines, the lunar date before a minor row.
    const std::vector<std::string> december = OutputLines({"cells", "2024-12"});
    ASSERT_EQ(31u, december.size());
    EXPECT_EQ("2024-12-01 | 1 | 冬月 | 世界艾滋病日", december[0]);
    EXPECT_EQ("2024-12-13 | 13 | 十三 | 南京大屠杀1937纪念日", december[12]);
    EXPECT_EQ("2024-12-21 | 21 | 冬至 | 一九", december[20]);

    // 休 on 除夕 and 班 on the Sunday after 春节's days off, as the notice for 2027 names them.
    const std::vector<std::string> february = OutputLines({"cells", "2027-02"});
    ASSERT_EQ(28u, february.size());
    EXPECT_EQ("2027-02-04 | 4 | 廿八 | 立春", february[3]);
    EXPECT_EQ("2027-02-05 | 5 | 休 | 除夕 | 六九", february[4]);
    EXPECT_EQ("2027-02-14 | 14 | 班 | 初九 | 七九", february[13]);
    EXPECT_EQ("2027-02-15 | 15 | 初十", february[14]);
}

// The notice for 2027 in its own words, day by day: "一、元旦：1月1日（周五）至3日（周日）放假 ...
// 二、春节：2月5日 ... 至13日 ... 放假调休 ... 1月31日（周日）、2月14日（周日）上班 ... 七、国庆节：
// 10月1日（周五）至7日（周四）放假调休 ... 9月26日（周日）、10月9日（周六）上班".
TEST(CalendarCommand, HolidaysPrintsTheDaysOfTheYearByDate)
{
    EXPECT_EQ((std::vector<std::string>{
                  "2027-01-01 休 元旦",   "2027-01-02 休 元旦",   "2027-01-03 休 元旦",   "2027-01-31 班 春节",
                  "2027-02-05 休 春节",   "2027-02-06 休 春节",   "2027-02-07 休 春节",   "2027-02-08 休 春节",
                  "2027-02-09 休 春节",   "2027-02-10 休 春节",   "2027-02-11 休 春节",   "2027-02-12 休 春节",
                  "2027-02-13 休 春节",   "2027-02-14 班 春节",   "2027-04-03 休 清明节", "2027-04-04 休 清明节",
                  "2027-04-05 休 清明节", "2027-05-01 休 劳动节", "2027-05-02 休 劳动节", "2027-05-03 休 劳动节",
                  "2027-05-04 休 劳动节", "2027-05-05 休 劳动节", "2027-05-08 班 劳动节", "2027-06-09 休 端午节",
                  "2027-09-15 休 中秋节", "2027-09-26 班 国庆节", "2027-10-01 休 国庆节", "2027-10-02 休 国庆节",
                  "2027-10-03 休 国庆节", "2027-10-04 休 国庆节", "2027-10-05 休 国庆节", "2027-10-06 休 国庆节",
                  "2027-10-07 休 国庆节", "2027-10-09 班 国庆节",
              }),
              OutputLines({"holidays", "2027"}));
    // By the date's own year: the notice for 2007 names two days of 2006.
    EXPECT_EQ((std::vector<std::string>{"2006-12-30 班 元旦", "2006-12-31 班 元旦"}), OutputLines({"holidays", "2006"}));
    EXPECT_EQ(std::vector<std::string>{}, OutputLines({"holidays", "2028"}));
    EXPECT_EQ(std::vector<std::string>{}, OutputLines({"holidays", "1949"}));
}

TEST(CalendarCommand, PentadsPrintsTheTermThePhaseAndTheName)
{
    EXPECT_EQ((std::vector<std::string>{"2027-02-08 立春 初候 东风解冻", "2027-02-09 立春 二候 蛰虫始振"}),
              OutputLines({"pentads", "2027-02-08", "2027-02-09"}));
    const std::vector<std::string> all = OutputLines({"pentads", "1901-01-01", "2100-12-31"});
    ASSERT_EQ(73049u, all.size());
    EXPECT_EQ("1901-01-01 冬至 三候 水泉动", all.front());
    EXPECT_EQ("2100-12-31 冬至 二候 麋角解", all.back());
}

TEST(CalendarCommand, PanelPrintsTheTextAsTheTickWritesIt)
{
    const CalendarArgs parsed = ParseCalendarArgs({"panel", "2008-08-08", "20:00:00"});
    ASSERT_TRUE(parsed.ok);
    std::ostringstream out;
    RunCalendarCommand(parsed.command, out);
    EXPECT_EQ(out.str(),
              "★★2008年8月8日★★\r\n\r\n农历戊子年七月初八\r\n\r\n星期五\r\n\r\n"
              "中国男子节（爸爸节）");
}

}  // namespace
}  // namespace tvdesk
