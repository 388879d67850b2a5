// What a day cell of the month view shows, and what stays for the room it has.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "date_time.h"
#include "day_cell_lines.h"
#include "lunar_festivals.h"
#include "solar_terms.h"

namespace tvdesk {
namespace {

using Texts = std::vector<std::string>;

Texts TextsOf(const std::vector<CellLine> &lines)
{
    Texts texts;
    for (const CellLine &line : lines)
        texts.push_back(line.text);
    return texts;
}

// `part` is `whole` with some lines left out.
bool InOrderWithin(const std::vector<CellLine> &part, const std::vector<CellLine> &whole)
{
    std::size_t at = 0;
    for (const CellLine &line : whole) {
        if (at < part.size() && line.kind == part[at].kind && line.text == part[at].text)
            ++at;
    }
    return at == part.size();
}

Texts Kept(int year, int month, int day, int room)
{
    return TextsOf(CellLinesForRoom(DayCellLines(year, month, day), room));
}

// The lunar date, then the lunar festival, the public holiday, the term, the
// nine or 伏 that begins, then the table's other rows, one line each.
TEST(DayCellLines, EveryLineInItsOrder)
{
    const struct {
        int year, month, day;
        std::vector<CellLineKind> kinds;
        Texts texts;
    } kCases[] = {
        {2028, 12, 21, {CellLineKind::Lunar, CellLineKind::Term, CellLineKind::Season, CellLineKind::Festival},
         {"初六", "冬至", "一九", "国际篮球日"}},
        {2027, 10, 8, {CellLineKind::Lunar, CellLineKind::LunarFestival, CellLineKind::Term, CellLineKind::Festival},
         {"初九", "重阳", "寒露", "国际视觉日"}},
        {2020, 10, 1, {CellLineKind::Lunar, CellLineKind::LunarFestival, CellLineKind::Holiday},
         {"十五", "中秋", "国庆节"}},
        {2008, 8, 1, {CellLineKind::LunarMonth, CellLineKind::Festival}, {"七月", "建军节"}},
        {2020, 5, 23, {CellLineKind::LunarMonth, CellLineKind::Festival}, {"闰四月", "国际牛奶日"}},
        // Two rows on one day: one line each, the day's own first.
        {2018, 4, 1, {CellLineKind::Lunar, CellLineKind::Festival, CellLineKind::Festival},
         {"十六", "愚人节", "复活节"}},
        {2008, 2, 29, {CellLineKind::Lunar}, {"廿三"}},
        // No lunar festival in a leap month: 闰五月初五 2009.
        {2009, 6, 27, {CellLineKind::Lunar}, {"初五"}},
    };
    for (const auto &c : kCases) {
        const std::vector<CellLine> lines = DayCellLines(c.year, c.month, c.day);
        std::vector<CellLineKind> kinds;
        for (const CellLine &line : lines)
            kinds.push_back(line.kind);
        EXPECT_EQ(c.kinds, kinds) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(c.texts, TextsOf(lines)) << c.year << "-" << c.month << "-" << c.day;
    }
}

// The days the month view used to get wrong, at every room; room 1 is a
// six-week month's cell at the view's own size, 2 a five-week month's.
TEST(CellLinesForRoom, MinorRowsGiveWayFirstThenTheLunarDateThenTheNinesThenTheNames)
{
    const struct {
        int year, month, day, room;
        Texts texts;
    } kCases[] = {
        {2028, 12, 21, 4, {"初六", "冬至", "一九", "国际篮球日"}},
        {2028, 12, 21, 3, {"初六", "冬至", "一九"}},
        {2028, 12, 21, 2, {"冬至", "一九"}},
        {2028, 12, 21, 1, {"冬至"}},
        {2028, 12, 21, 0, {}},
        // The term gives way before the lunar festival, the holiday before it.
        {2027, 10, 8, 3, {"初九", "重阳", "寒露"}},
        {2027, 10, 8, 2, {"重阳", "寒露"}},
        {2027, 10, 8, 1, {"重阳"}},
        {2026, 5, 5, 2, {"十九", "立夏"}},
        {2026, 5, 5, 1, {"立夏"}},
        {2035, 9, 16, 2, {"十五", "中秋"}},
        {2035, 9, 16, 1, {"中秋"}},
        {2020, 10, 1, 2, {"中秋", "国庆节"}},
        {2020, 10, 1, 1, {"中秋"}},
        // The lunar date before a minor row, the month's name alike.
        {2008, 8, 1, 1, {"七月"}},
        {2008, 8, 8, 1, {"末伏"}},
        {2008, 8, 8, 2, {"初八", "末伏"}},
        {2018, 4, 1, 2, {"十六", "愚人节"}},
        {2008, 2, 29, 0, {}},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(c.texts, Kept(c.year, c.month, c.day, c.room)) << c.year << "-" << c.month << "-" << c.day
                                                                 << " room " << c.room;
}

TEST(CellLinesForRoom, TheViewsOwnCellsByWeekRows)
{
    EXPECT_EQ(54, MonthViewCellHeight(4));
    EXPECT_EQ(43, MonthViewCellHeight(5));
    EXPECT_EQ(36, MonthViewCellHeight(6));
    EXPECT_EQ(4, MonthWeekRows(2026, 2));
    EXPECT_EQ(5, MonthWeekRows(2024, 12));
    EXPECT_EQ(6, MonthWeekRows(2028, 12));
    EXPECT_EQ(6, MonthWeekRows(2027, 10));
    EXPECT_EQ(Texts({"冬至"}), TextsOf(DrawnCellLines(2028, 12, 21)));
    EXPECT_EQ(Texts({"冬至", "一九"}), TextsOf(DrawnCellLines(2024, 12, 21)));
    EXPECT_EQ(Texts({"重阳"}), TextsOf(DrawnCellLines(2027, 10, 8)));
}

// Over 2026..2035, at every room and at the view's own: a line gives way
// only after every line of a lower rank, a lunar festival, holiday or term
// only when the room is smaller than their number, the lunar date stays
// whenever a minor row does, and the kept lines keep their order.
TEST(CellLinesForRoom, LinesGiveWayByRankOnlyIn2026To2035)
{
    const auto rank = [](CellLineKind kind) {
        switch (kind) {
        case CellLineKind::LunarFestival: return 0;
        case CellLineKind::Holiday: return 1;
        case CellLineKind::Term: return 2;
        case CellLineKind::Season: return 3;
        case CellLineKind::Lunar:
        case CellLineKind::LunarMonth: return 4;
        case CellLineKind::Festival: return 5;
        }
        return 6;
    };
    int namedDays = 0;
    for (int year = 2026; year <= 2035; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                const std::vector<CellLine> all = DayCellLines(year, month, day);
                const std::size_t names = MustStayCount(all);
                namedDays += names > 0 ? 1 : 0;
                std::vector<std::pair<int, std::vector<CellLine>>> drawn = {
                    {static_cast<int>(DrawnCellLines(year, month, day).size()), DrawnCellLines(year, month, day)}};
                for (int room = 0; room <= 5; ++room)
                    drawn.push_back({room, CellLinesForRoom(all, room)});
                for (const auto &[room, lines] : drawn) {
                    SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
                                 " room " + std::to_string(room));
                    EXPECT_EQ(lines.size(), std::min(all.size(), static_cast<std::size_t>(room)));
                    EXPECT_GE(MustStayCount(lines), std::min(names, lines.size()));
                    int worstKept = -1;
                    for (const CellLine &line : lines)
                        worstKept = std::max(worstKept, rank(line.kind));
                    for (const CellLine &line : all) {
                        const bool kept = std::any_of(lines.begin(), lines.end(), [&](const CellLine &k) {
                            return k.kind == line.kind && k.text == line.text;
                        });
                        EXPECT_TRUE(kept || rank(line.kind) >= worstKept) << line.text << " gave way too early";
                    }
                    const bool minorRow = std::any_of(lines.begin(), lines.end(), [](const CellLine &line) {
                        return line.kind == CellLineKind::Festival;
                    });
                    const bool lunarDate = !lines.empty() && (lines.front().kind == CellLineKind::Lunar ||
                                                              lines.front().kind == CellLineKind::LunarMonth);
                    EXPECT_TRUE(!minorRow || lunarDate);
                    EXPECT_TRUE(InOrderWithin(lines, all));
                }
            }
        }
    }
    EXPECT_GT(namedDays, 300);
}

}  // namespace
}  // namespace tvdesk
