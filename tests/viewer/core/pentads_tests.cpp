#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "date_time.h"
#include "pentads.h"
#include "solar_terms.h"

namespace tvdesk {
namespace {

// Whole days since the term in force: 0 to 4 初候, 5 to 9 二候, 10 and on 三候.
TEST(PentadText, ThePhaseByWholeDaysSinceTheTerm)
{
    const struct {
        int year, month, day;
        const char *text;
    } kCases[] = {
        {2027, 2, 3, "大寒 三候 水泽腹坚"},   // the day before 立春 (4 February 2027)
        {2027, 2, 4, "立春 初候 东风解冻"},   // the term's own day
        {2027, 2, 8, "立春 初候 东风解冻"},   // 4 days on
        {2027, 2, 9, "立春 二候 蛰虫始振"},   // 5
        {2027, 2, 13, "立春 二候 蛰虫始振"},  // 9
        {2027, 2, 14, "立春 三候 鱼陟负冰"},  // 10
        {2027, 2, 18, "立春 三候 鱼陟负冰"},  // 14, the last day before 雨水
        {2027, 2, 19, "雨水 初候 獭祭鱼"},
        // A term of 16 days: 三候 runs on to the next term.
        {2025, 7, 6, "夏至 三候 半夏生"},     // 夏至 21 June 2025, 15 days on
        {2025, 7, 7, "小暑 初候 温风至"},
        // Across the year's end, in the order from 立春.
        {2026, 12, 22, "冬至 初候 蚯蚓结"},
        {2027, 1, 4, "冬至 三候 水泉动"},
        {2027, 1, 5, "小寒 初候 雁北乡"},
        // The first days of the table, after 冬至 of 1900, and its last day.
        {1901, 1, 1, "冬至 三候 水泉动"},
        {2100, 12, 31, "冬至 二候 麋角解"},
        // Outside the table.
        {1900, 12, 31, ""},
        {2101, 1, 1, ""},
        {2027, 2, 29, ""},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(c.text, PentadText(c.year, c.month, c.day)) << c.year << "-" << c.month << "-" << c.day;
}

// Through one year from 立春 the pentads come one after another in the
// traditional order, three to each term: 72 names, each once.
TEST(PentadOn, AYearFromTheStartOfSpringWalksTheSeventyTwoInOrder)
{
    std::vector<std::string> walked;
    for (CivilDateTime day = {2027, 2, 4, 0, 0, 0}; !(day.year == 2028 && day.month == 2 && day.day == 4);
         day = AddSeconds(day, 86400)) {
        const Pentad pentad = PentadOn(day.year, day.month, day.day);
        ASSERT_TRUE(pentad.valid);
        const std::string name = PentadName(pentad);
        if (walked.empty() || walked.back() != name)
            walked.push_back(name);
    }
    ASSERT_EQ(static_cast<std::size_t>(kPentadCount), walked.size());
    EXPECT_EQ("东风解冻", walked.front());
    EXPECT_EQ("玄鸟至", walked[9]);     // 春分 初候
    EXPECT_EQ("凉风至", walked[36]);    // 立秋 初候
    EXPECT_EQ("蚯蚓结", walked[63]);    // 冬至 初候
    EXPECT_EQ("水泽腹坚", walked.back());
    for (std::size_t i = 0; i < walked.size(); ++i) {
        for (std::size_t j = i + 1; j < walked.size(); ++j)
            EXPECT_NE(walked[i], walked[j]) << i << " and " << j;
    }
}

TEST(SolarTermInForce, TheLastTermOnOrBeforeTheDay)
{
    const struct {
        int year, month, day;
        bool valid;
        int index, termYear, termMonth, termDay;
    } kCases[] = {
        {2027, 2, 4, true, 2, 2027, 2, 4},      // 立春 on its day
        {2027, 2, 3, true, 1, 2027, 1, 20},     // 大寒 before it
        {2027, 1, 4, true, 23, 2026, 12, 22},   // last year's 冬至
        {1901, 1, 1, true, 23, 1900, 12, 22},   // 冬至 before the table
        {2027, 12, 31, true, 23, 2027, 12, 22},
        {1900, 12, 31, false, -1, 0, 0, 0},
        {2027, 4, 31, false, -1, 0, 0, 0},
    };
    for (const auto &c : kCases) {
        const TermInForce term = SolarTermInForce(c.year, c.month, c.day);
        EXPECT_EQ(c.valid, term.valid) << c.year << "-" << c.month << "-" << c.day;
        if (!c.valid)
            continue;
        EXPECT_EQ(c.index, term.index) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(c.termYear * 10000 + c.termMonth * 100 + c.termDay, term.year * 10000 + term.month * 100 + term.day)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

}  // namespace
}  // namespace tvdesk
