// Which texts a day cell keeps for the room it has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "day_cell_lines.h"

namespace tvdesk {
namespace {

std::vector<std::wstring> Texts(const DayCell &cell, int room)
{
    std::vector<std::wstring> texts;
    for (const CellLine &line : CellLines(cell, room))
        texts.push_back(*line.text);
    return texts;
}

TEST(CellLines, TheFestivalFirstTheLunarTextGivesWayFirst)
{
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

TEST(CellLines, KindsGiveTheColours)
{
    DayCell cell = {};
    cell.lunar = L"腊月";
    cell.lunarMonthStart = true;
    cell.festival = L"元旦";
    cell.term = L"小寒";
    const std::vector<CellLine> lines = CellLines(cell, 3);
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ(CellLineKind::LunarMonth, lines[0].kind);
    EXPECT_EQ(CellLineKind::Festival, lines[1].kind);
    EXPECT_EQ(CellLineKind::Term, lines[2].kind);
    cell.lunarMonthStart = false;
    EXPECT_EQ(CellLineKind::Lunar, CellLines(cell, 3)[0].kind);
}

}  // namespace
}  // namespace tvdesk
