/*
 * Tests festival lookup from both ends: through the two text functions for chosen days, and by
 * walking the raw rule table. The lookups show what a caller gets, with or without the leading
 * kind digit. The walk checks the rules that the rows themselves must keep, so a badly edited row
 * is reported by its number, counted from 1.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "clock_panel.h"
#include "date_time.h"
#include "festival_table.h"

namespace tvdesk {
namespace {

const char kFallback[] = "1……(*^__^*)……";

struct Lookup {
    int month, day;
    const char *text;
};

TEST(FestivalTable, LooksUpByMonthAndDay)
{
    const Lookup cases[] = {
        {1, 1, "1元旦"},
        {5, 1, "1劳动节"},
        {10, 1, "1国庆节"},
        {11, 20, "2彝族年"},
        {11, 21, "2彝族年"},
        {11, 22, "2彝族年"},
        {11, 23, kFallback},
        {11, 19, kFallback},
        {3, 17, "2中国国医节 国际航海日"},
        {3, 21, "2世界森林日 世界儿歌日"},
        {12, 24, "2平安夜"},
        {2, 29, kFallback},
        {9, 14, kFallback},
        {12, 31, kFallback},
        {1, 0, kFallback},  // the unused day slots never match
        {13, 1, kFallback},
    };
    for (const Lookup &c : cases)
        EXPECT_STREQ(FestivalText(c.month, c.day), c.text) << c.month << "-" << c.day;
}

TEST(FestivalTable, DisplayNameDropsOnlyTheKindDigit)
{
    EXPECT_EQ(FestivalDisplayName(1, 1), "元旦");
    EXPECT_EQ(FestivalDisplayName(3, 17), "中国国医节 国际航海日");
    EXPECT_EQ(FestivalDisplayName(2, 29), "……(*^__^*)……");
    EXPECT_EQ(FestivalDisplayName(8, 8), "中国男子节（爸爸节）");
}

TEST(FestivalTable, RowsAreWellFormedAndNoDayHasTwo)
{
    ASSERT_EQ(kFestivalRuleCount, 104u);
    EXPECT_STREQ(kFestivalFallback, kFallback);
    std::set<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < kFestivalRuleCount; ++i) {
        const FestivalRule &rule = kFestivalRules[i];
        // The first three rows carry kind 1 and the rest kind 2, so a new row's position must suit
        // its digit.
        EXPECT_EQ(rule.text[0], i < 3 ? '1' : '2') << "row " << i + 1;
        for (int day : rule.days) {
            if (day == 0)
                continue;
            EXPECT_GE(day, 1);
            // 2023 is not a leap year, so a row for 29 February would fail here.
            EXPECT_LE(day, DaysInMonth(2023, rule.month)) << "row " << i + 1;
            // insert() reports false for a month and day already seen, which catches two rows
            // claiming one day.
            EXPECT_TRUE(seen.insert({rule.month, day}).second) << "row " << i + 1;
        }
    }
    EXPECT_EQ(kFestivalRules[35].days[0], 20);
    EXPECT_EQ(kFestivalRules[35].days[1], 21);
    EXPECT_EQ(kFestivalRules[35].days[2], 22);
}

}  // namespace
}  // namespace tvdesk
