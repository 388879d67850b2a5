/*
 * Checks festival lookups for Gregorian dates in two ways: against hand-written dates and against
 * a second calculation. The lookup tests feed rows of dates through one helper, while the table
 * test walks the raw rules and checks their shape. The movable dates (Easter, the nth weekday of a
 * month, Friday the 13th) are compared with published days, then day by day over 200 years with
 * formulas written here. Expected texts keep the leading kind digit except where the display name
 * is tested.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "clock_panel.h"
#include "date_time.h"
#include "festival_table.h"
#include "movable_dates.h"

namespace tvdesk {
namespace {

// The text for a day without a festival. It carries a kind digit like the table's rows, so the
// display name strips it in the same way.
const char kFallback[] = "1……(*^__^*)……";

struct Lookup {
    int year, month, day;
    const char *text;
};

// The table's text for each date of `cases`.
template <size_t N>
void ExpectFestivalTexts(const Lookup (&cases)[N])
{
    // EXPECT_EQ carries on after a mismatch, so one run reports each wrong date, named by the
    // streamed message.
    for (const Lookup &c : cases)
        EXPECT_EQ(FestivalText(c.year, c.month, c.day), c.text) << c.year << "-" << c.month << "-" << c.day;
}

TEST(FestivalTable, LooksUpByMonthAndDay)
{
    // One row covers 20 to 22 November; the 19th and 23rd check that it does not spill over on
    // either side.
    const Lookup cases[] = {
        {2023, 1, 1, "1元旦"},
        {2023, 5, 1, "1劳动节"},
        {2023, 10, 1, "1国庆节"},
        {2023, 11, 20, "2彝族年"},
        {2023, 11, 21, "2彝族年"},
        {2023, 11, 22, "2彝族年"},
        {2023, 11, 23, "2感恩节"},
        {2023, 11, 19, kFallback},
        {2009, 3, 17, "2中国国医节 国际航海日"},
        {2009, 3, 21, "2世界森林日 世界儿歌日"},
        {2023, 12, 24, "2平安夜"},
        {2024, 2, 29, kFallback},
        {2023, 9, 14, kFallback},
        {2023, 12, 31, kFallback},
        {2023, 1, 0, kFallback},  // the unused day slots never match
        {2023, 13, 1, kFallback},
    };
    ExpectFestivalTexts(cases);
}

// The rows that used to sit on one year's dates.
TEST(FestivalTable, MovableRowsFallOnTheirDaysOfEachYear)
{
    // 1 May 2026 is a Friday, so the first Sunday is the 3rd and the second the 10th; in 2027 the
    // same rule gives the 9th.
    const Lookup cases[] = {
        {2026, 4, 5, "2复活节"},
        {2027, 3, 28, "2复活节"},
        {2027, 4, 12, kFallback},
        {2026, 5, 10, "2国际母亲节"},
        {2027, 5, 9, "2国际母亲节"},
        {2027, 5, 10, kFallback},
        {2026, 11, 26, "2感恩节"},
        {2027, 11, 25, "2感恩节"},
        {2027, 11, 26, kFallback},
        {2026, 2, 13, "2黑色星期五"},
        {2026, 3, 13, "2黑色星期五"},
        {2026, 11, 13, "2黑色星期五"},
        {2027, 11, 13, kFallback},  // a Saturday
        {2027, 8, 13, "2黑色星期五"},
    };
    ExpectFestivalTexts(cases);
}

// A movable row on a fixed row's day: both names, the day's own first.
TEST(FestivalTable, AMovableRowOnAFixedRowsDayAddsItsName)
{
    // The joined text keeps the first row's digit, then adds a space and the second name without
    // its digit.
    const Lookup cases[] = {
        {2018, 4, 1, "2愚人节 复活节"},
        {2024, 12, 13, "2南京大屠杀1937纪念日 黑色星期五"},
        {2023, 10, 13, "2世界保健日 国际教师节 黑色星期五"},
        {2029, 11, 22, "2彝族年 感恩节"},
        {2022, 5, 8, "2世界红十字日 国际母亲节"},
        {2019, 4, 21, "2复活节"},
    };
    ExpectFestivalTexts(cases);
}

TEST(FestivalTable, DisplayNameDropsOnlyTheKindDigit)
{
    EXPECT_EQ(FestivalDisplayName(2023, 1, 1), "元旦");
    EXPECT_EQ(FestivalDisplayName(2009, 3, 17), "中国国医节 国际航海日");
    EXPECT_EQ(FestivalDisplayName(2024, 2, 29), "……(*^__^*)……");
    EXPECT_EQ(FestivalDisplayName(2008, 8, 8), "中国男子节（爸爸节）");
    EXPECT_EQ(FestivalDisplayName(2018, 4, 1), "愚人节 复活节");
}

TEST(FestivalTable, RowsAreWellFormedAndNoDayHasTwoFixedRows)
{
    // Fatal on a mismatch, because the fixed indexes used below rely on the table's size.
    ASSERT_EQ(kFestivalRuleCount, 104u);
    EXPECT_STREQ(kFestivalFallback, kFallback);
    // Month and day pairs claimed so far by fixed rows; a failed insert means two rows share a
    // day.
    std::set<std::pair<int, int>> seen;
    std::set<std::string> movable;
    for (std::size_t i = 0; i < kFestivalRuleCount; ++i) {
        const FestivalRule &rule = kFestivalRules[i];
        EXPECT_EQ(rule.text[0], i < 3 ? '1' : '2') << "row " << i + 1;
        // Movable rows have their names collected and skip the day checks, since their dates
        // depend on the year.
        if (rule.kind != FestivalDays::Fixed) {
            movable.insert(rule.text + 1);
            continue;
        }
        for (int day : rule.days) {
            // Zero marks an unused day slot, so a row may list fewer days than it has room for.
            if (day == 0)
                continue;
            EXPECT_GE(day, 1);
            // 2023 is a common year, so a fixed row on 29 February would fail here.
            EXPECT_LE(day, DaysInMonth(2023, rule.month)) << "row " << i + 1;
            EXPECT_TRUE(seen.insert({rule.month, day}).second) << "row " << i + 1;
        }
    }
    EXPECT_EQ((std::set<std::string>{"复活节", "国际母亲节", "黑色星期五", "感恩节"}), movable);
    EXPECT_EQ(kFestivalRules[35].days[0], 20);
    EXPECT_EQ(kFestivalRules[35].days[1], 21);
    EXPECT_EQ(kFestivalRules[35].days[2], 22);
}

// Independent of the code under test: Easter by the Meeus/Jones/Butcher
// algorithm (the code uses Gauss's formula), weekdays by Zeller's congruence
// (0 Saturday .. 6 Friday).
MonthDay MeeusEaster(int year)
{
    // For 2026: a=12, b=20, c=26, d=5, e=0, f=1, g=6, h=12, i=6, k=2, l=2, m=0. The sum 12+2+114
    // is 128, and 128/31=4 with remainder 4 gives 5 April.
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    // The 32 keeps the dividend from going below zero (h is at most 29, k at most 3), so the
    // remainder stays within 0 to 6.
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    return {(h + l - 7 * m + 114) / 31, (h + l - 7 * m + 114) % 31 + 1};
}

int ZellerWeekday(int year, int month, int day)
{
    // January and February count as months 13 and 14 of the year before: 13 February 2026 becomes
    // month 14 of 2025, and the sum 13+39+25+6+5+100=188 leaves 6, a Friday.
    if (month < 3) {
        month += 12;
        year -= 1;
    }
    const int yearOfCentury = year % 100, century = year / 100;
    return (day + 13 * (month + 1) / 5 + yearOfCentury + yearOfCentury / 4 + century / 4 + 5 * century) % 7;
}

TEST(MovableDates, EasterOnPublishedDays)
{
    // Includes Easter's earliest possible day, 22 March (2285), and its latest, 25 April (1943 and
    // 2038).
    const struct {
        int year;
        MonthDay easter;
    } kCases[] = {
        {1913, {3, 23}}, {1943, {4, 25}}, {2000, {4, 23}}, {2008, {3, 23}}, {2011, {4, 24}},
        {2019, {4, 21}}, {2024, {3, 31}}, {2025, {4, 20}}, {2026, {4, 5}},  {2027, {3, 28}},
        {2038, {4, 25}}, {2285, {3, 22}},
    };
    for (const auto &c : kCases) {
        const MonthDay got = EasterSunday(c.year);
        EXPECT_EQ(std::make_pair(c.easter.month, c.easter.day), std::make_pair(got.month, got.day)) << c.year;
    }
}

// Every day of 1901..2100: the movable rows that fall on it are exactly the
// ones the independent computation names.
TEST(MovableDates, EveryDayOf1901To2100AgreesWithAnIndependentComputation)
{
    int easters = 0, fridays13 = 0;
    for (int year = 1901; year <= 2100; ++year) {
        const MonthDay easter = MeeusEaster(year);
        // The two Easter formulas must agree before the year's days are compared.
        ASSERT_EQ(std::make_pair(easter.month, easter.day),
                  std::make_pair(EasterSunday(year).month, EasterSunday(year).day))
            << year;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                const int weekday = ZellerWeekday(year, month, day);
                std::set<std::string> expected;
                if (month == easter.month && day == easter.day)
                    expected.insert("复活节");
                // The second Sunday of a month falls on day 8 to 14, and by the same reasoning the
                // fourth Thursday below falls on 22 to 28.
                if (month == 5 && weekday == 1 && day >= 8 && day <= 14)
                    expected.insert("国际母亲节");
                if (month == 11 && weekday == 5 && day >= 22 && day <= 28)
                    expected.insert("感恩节");
                if (day == 13 && weekday == 6)
                    expected.insert("黑色星期五");
                std::set<std::string> got;
                for (const FestivalRule *rule : FestivalRulesOn(year, month, day)) {
                    if (rule->kind != FestivalDays::Fixed)
                        got.insert(rule->text + 1);
                }
                ASSERT_EQ(expected, got) << year << "-" << month << "-" << day;
                easters += got.count("复活节") ? 1 : 0;
                fridays13 += got.count("黑色星期五") ? 1 : 0;
            }
        }
    }
    // Totals counted from the table's answers: one Easter for each of the 200 years.
    EXPECT_EQ(200, easters);
    EXPECT_EQ(343, fridays13);
}

TEST(MovableDates, NthWeekdayOfMonth)
{
    // The arguments are year, month, weekday (here 1 is Sunday and 5 Thursday) and which
    // occurrence.
    EXPECT_EQ(10, NthWeekdayOfMonth(2026, 5, 1, 2));
    EXPECT_EQ(9, NthWeekdayOfMonth(2027, 5, 1, 2));
    EXPECT_EQ(8, NthWeekdayOfMonth(2022, 5, 1, 2));   // 1 May a Sunday
    EXPECT_EQ(14, NthWeekdayOfMonth(2023, 5, 1, 2));  // 1 May a Monday
    EXPECT_EQ(22, NthWeekdayOfMonth(2029, 11, 5, 4));
    EXPECT_EQ(28, NthWeekdayOfMonth(2024, 11, 5, 4));
    EXPECT_EQ(29, NthWeekdayOfMonth(2024, 2, 5, 5));  // a fifth Thursday in a leap February
    // Thursdays in February 2023 are the 2nd, 9th, 16th and 23rd; a missing fifth gives 0, as does
    // asking for occurrence 0.
    EXPECT_EQ(0, NthWeekdayOfMonth(2023, 2, 5, 5));
    EXPECT_EQ(0, NthWeekdayOfMonth(2023, 2, 5, 0));
}

}  // namespace
}  // namespace tvdesk
