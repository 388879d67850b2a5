// 数九 and 三伏 on published days, and their lengths over the whole range.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "date_time.h"
#include "season_counts.h"

namespace tvdesk {
namespace {

std::string Count(int year, int month, int day)
{
    const SeasonCount count = SeasonCountOn(year, month, day);
    return count.day == 0 ? std::string(count.name) : count.name + std::to_string(count.day);
}

TEST(SeasonCounts, NinesFromTheWinterSolstice)
{
    const struct {
        int year, month, day;
        const char *count;
    } kCases[] = {
        {2024, 12, 20, ""},
        {2024, 12, 21, "一九1"},  // 冬至
        {2024, 12, 29, "一九9"},
        {2024, 12, 30, "二九1"},
        {2025, 1, 8, "三九1"},
        {2025, 3, 3, "九九1"},
        {2025, 3, 11, "九九9"},
        {2025, 3, 12, ""},
        // 冬至 2021 at 23:59 on the 21st.
        {2021, 12, 20, ""},
        {2021, 12, 21, "一九1"},
        {2026, 12, 22, "一九1"},
        {2027, 1, 3, "二九4"},
        // The first weeks of the range count from 冬至 1900 (12-22).
        {1901, 1, 1, "二九2"},
        {1901, 1, 9, "三九1"},
        {1901, 3, 12, "九九9"},
        {1901, 3, 13, ""},
        {2100, 12, 31, "二九1"},
        {1900, 12, 31, ""},
        {2101, 1, 1, ""},
        {2024, 2, 30, ""},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(c.count, Count(c.year, c.month, c.day)) << c.year << "-" << c.month << "-" << c.day;
}

TEST(SeasonCounts, FuPeriodsFromTheSummerSolsticeAndTheStartOfAutumn)
{
    const struct {
        int year, month, day;
        const char *count;
    } kCases[] = {
        // 2024: 40 days, 中伏 of 20.
        {2024, 7, 14, ""},
        {2024, 7, 15, "初伏1"},
        {2024, 7, 25, "中伏1"},
        {2024, 8, 13, "中伏20"},
        {2024, 8, 14, "末伏1"},
        {2024, 8, 23, "末伏10"},
        {2024, 8, 24, ""},
        // 2025: 30 days, 中伏 of 10.
        {2025, 7, 20, "初伏1"},
        {2025, 7, 29, "初伏10"},
        {2025, 7, 30, "中伏1"},
        {2025, 8, 8, "中伏10"},
        {2025, 8, 9, "末伏1"},
        {2025, 8, 18, "末伏10"},
        {2025, 8, 19, ""},
        // 夏至 2023 (6-21) and 2021 (6-21) were 庚 days and count as the first.
        {2023, 7, 10, ""},
        {2023, 7, 11, "初伏1"},
        {2023, 7, 21, "中伏1"},
        {2023, 8, 10, "末伏1"},
        {2021, 7, 11, "初伏1"},
        {2021, 8, 10, "末伏1"},
        // 立秋 2012 (8-7) was a 庚 day: 末伏 began on it.
        {2012, 7, 18, "初伏1"},
        {2012, 8, 6, "中伏10"},
        {2012, 8, 7, "末伏1"},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(c.count, Count(c.year, c.month, c.day)) << c.year << "-" << c.month << "-" << c.day;
}

// Over the whole range each period's days count on from 1 without a gap:
// nines of 9 days, 初伏 and 末伏 of 10, 中伏 of 10 or 20, once a year each.
TEST(SeasonCounts, PeriodsRunWholeOverTheRange)
{
    struct Run {
        std::string name;
        int length;
    };
    std::vector<Run> runs;
    bool inRun = false;
    for (int year = 1901; year <= 2100; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                const SeasonCount count = SeasonCountOn(year, month, day);
                if (count.day == 0) {
                    inRun = false;
                    continue;
                }
                if (inRun && runs.back().name == count.name) {
                    EXPECT_EQ(runs.back().length + 1, count.day) << year << "-" << month << "-" << day;
                    runs.back().length = count.day;
                } else {
                    // Only the range's first day starts within a period (二九).
                    EXPECT_TRUE(count.day == 1 || runs.empty()) << year << "-" << month << "-" << day;
                    runs.push_back({count.name, count.day});
                }
                inRun = true;
            }
        }
    }
    ASSERT_LT(2u, runs.size());
    // The range begins and ends within 二九.
    EXPECT_EQ("二九", runs.front().name);
    EXPECT_EQ("二九", runs.back().name);
    std::map<std::string, std::map<int, int>> lengths;  // name, length, runs
    for (std::size_t i = 1; i + 1 < runs.size(); ++i)
        ++lengths[runs[i].name][runs[i].length];
    const std::map<int, int> kNine = {{9, 200}};
    for (const char *nine : {"一九", "三九", "四九", "五九", "六九", "七九", "八九", "九九"})
        EXPECT_EQ(kNine, lengths[nine]) << nine;
    EXPECT_EQ((std::map<int, int>{{9, 199}}), lengths["二九"]);
    EXPECT_EQ((std::map<int, int>{{10, 200}}), lengths["初伏"]);
    EXPECT_EQ((std::map<int, int>{{10, 200}}), lengths["末伏"]);
    EXPECT_EQ(2u, lengths["中伏"].size());
    EXPECT_EQ(200, lengths["中伏"][10] + lengths["中伏"][20]);
}

}  // namespace
}  // namespace tvdesk
