// Which texts a day cell keeps for the room it has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "day_cell_lines.h"

namespace tvdesk {
namespace {

// Reduces the lines to their texts, keeping the order CellLines gives. The kinds are dropped here
// and tested separately below.
std::vector<std::wstring> Texts(const DayCell &cell, int room)
{
    std::vector<std::wstring> texts;
    for (const CellLine &line : CellLines(cell, room))
        texts.push_back(*line.text);
    return texts;
}

// Order on the cell and order of dropping differ: the lunar text stands first when there is room,
// yet it is the first to go once a name needs its line.
TEST(CellLines, TheFestivalFirstTheLunarTextGivesWayFirst)
{
    // The variants are cut down step by step from one full cell. The last one starts from the term
    // cell, which has already lost its festival, so clearing the term leaves only the lunar text.
    DayCell both = {};
    both.lunar = L"廿一";
    both.festival = L"国际篮球日";
    both.term = L"冬至";
    DayCell festival = both;
    festival.term.clear();
    DayCell term = both;
    term.festival.clear();
    DayCell plain = term;
    plain.term.clear();

    // The cases hold references, so the cells above must outlive the table. Room counts lines: for
    // the full cell, 3 keeps all, 2 drops the lunar text, 1 drops the term as well, and 0 is
    // treated like 1.
    const struct {
        const char *what;
        const DayCell &cell;
        int room;
        std::vector<std::wstring> texts;
    } kCases[] = {
        {"both, room for all", both, 3, {L"廿一", L"国际篮球日", L"冬至"}},
        {"both, room for two", both, 2, {L"国际篮球日", L"冬至"}},
        {"both, room for one", both, 1, {L"国际篮球日"}},
        {"both, no room: one line all the same", both, 0, {L"国际篮球日"}},
        {"festival, room for two", festival, 2, {L"廿一", L"国际篮球日"}},
        {"festival, room for one", festival, 1, {L"国际篮球日"}},
        {"term, room for two", term, 2, {L"廿一", L"冬至"}},
        {"term, room for one", term, 1, {L"冬至"}},
        {"plain, room for one", plain, 1, {L"廿一"}},
        {"plain, no room", plain, 0, {L"廿一"}},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(c.texts, Texts(c.cell, c.room)) << c.what;
}

// The lunar festival after the festival, the nine or 伏 last: the line that
// gives way first among the names.
TEST(CellLines, LunarFestivalsAfterTheFestivalNinesAndFuLast)
{
    // With all five texts set, shrinking the room shows the whole order: 4 lines lose the lunar
    // text, 3 also lose the season, and 1 leaves the festival alone.
    DayCell all = {};
    all.lunar = L"初七";
    all.festival = L"建军节";
    all.lunarFestival = L"七夕";
    all.term = L"立秋";
    all.season = L"末伏";
    DayCell solstice = {};
    solstice.lunar = L"十四";
    solstice.term = L"冬至";
    solstice.season = L"一九";
    // With no other name present, the season takes the single line ahead of the lunar text.
    DayCell fu = {};
    fu.lunar = L"廿五";
    fu.season = L"初伏";
    DayCell newYear = {};
    newYear.lunar = L"正月";
    // Being the first day of a lunar month does not protect the lunar text: with one line the
    // lunar festival still replaces it.
    newYear.lunarMonthStart = true;
    newYear.lunarFestival = L"春节";

    const struct {
        const char *what;
        const DayCell &cell;
        int room;
        std::vector<std::wstring> texts;
    } kCases[] = {
        {"all, room for all", all, 5, {L"初七", L"建军节", L"七夕", L"立秋", L"末伏"}},
        {"all, room for the names", all, 4, {L"建军节", L"七夕", L"立秋", L"末伏"}},
        {"all, room for three", all, 3, {L"建军节", L"七夕", L"立秋"}},
        {"all, room for one", all, 1, {L"建军节"}},
        {"solstice, room for all", solstice, 3, {L"十四", L"冬至", L"一九"}},
        {"solstice, room for two", solstice, 2, {L"冬至", L"一九"}},
        {"solstice, room for one", solstice, 1, {L"冬至"}},
        {"fu, room for two", fu, 2, {L"廿五", L"初伏"}},
        {"fu, room for one", fu, 1, {L"初伏"}},
        {"new year, room for two", newYear, 2, {L"正月", L"春节"}},
        {"new year, room for one", newYear, 1, {L"春节"}},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(c.texts, Texts(c.cell, c.room)) << c.what;
}

TEST(CellLines, KindsGiveTheColours)
{
    DayCell cell = {};
    cell.lunar = L"腊月";
    cell.lunarMonthStart = true;
    cell.festival = L"元旦";
    cell.term = L"小寒";
    const std::vector<CellLine> lines = CellLines(cell, 3);
    // An assertion rather than an expectation, because the indexing below would run past the end
    // of a shorter list.
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ(CellLineKind::LunarMonth, lines[0].kind);
    EXPECT_EQ(CellLineKind::Festival, lines[1].kind);
    EXPECT_EQ(CellLineKind::Term, lines[2].kind);
    // The text stays the same, so the changed kind can only come from the flag.
    cell.lunarMonthStart = false;
    EXPECT_EQ(CellLineKind::Lunar, CellLines(cell, 3)[0].kind);

    // The term set earlier is still there, so the cell now has four lines with the lunar festival
    // between the lunar text and the term.
    cell.festival.clear();
    cell.lunarFestival = L"腊八";
    cell.season = L"三九";
    const std::vector<CellLine> named = CellLines(cell, 4);
    ASSERT_EQ(4u, named.size());
    EXPECT_EQ(CellLineKind::LunarFestival, named[1].kind);
    EXPECT_EQ(CellLineKind::Term, named[2].kind);
    EXPECT_EQ(CellLineKind::Season, named[3].kind);
}

}  // namespace
}  // namespace tvdesk
