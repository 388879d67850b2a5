/*
 * Gathers a day's lines from the lunar, festival, solar term and season lookups and decides which
 * of them a short cell keeps. DayCellLines sets the drawing order, while kRank sets the order of
 * giving way, so the two can differ. DrawnCellLines runs the whole path: the month's week rows
 * give the cell height, and LayOutDayCell then calls back into MustStayCount and CellLinesForRoom.
 */
#include "day_cell_lines.h"

#include <algorithm>
#include <cstddef>

#include "date_time.h"
#include "day_cell_layout.h"
#include "festival_table.h"
#include "lunar_calendar.h"
#include "lunar_festivals.h"
#include "month_view_metrics.h"
#include "season_counts.h"
#include "solar_terms.h"

namespace tvdesk {
namespace {

// What stays in a short cell, lowest first, by CellLineKind.
const int kRank[] = {
    4,  // Lunar
    4,  // LunarMonth
    0,  // LunarFestival
    1,  // Holiday
    2,  // Term
    3,  // Season
    5,  // Festival
};
// kRank is indexed by the enum's value, so its entries must follow the enum's order. The check
// compares only the count and relies on Festival being the last kind.
static_assert(sizeof kRank / sizeof kRank[0] == static_cast<int>(CellLineKind::Festival) + 1,
              "a rank for every kind of line");

// Ranks up to this one give way last: the lunar festival, the public holiday
// and the solar term.
const int kLastThatStays = 2;

int RankOf(CellLineKind kind)
{
    return kRank[static_cast<int>(kind)];
}

// An empty text adds no line, so callers can pass a name on without testing it.
void AddLine(std::vector<CellLine> &lines, CellLineKind kind, const std::string &text)
{
    if (!text.empty())
        lines.push_back({kind, text});
}

}  // namespace

std::vector<CellLine> DayCellLines(int year, int month, int day)
{
    std::vector<CellLine> lines;
    const LunarDate lunar = GregorianToLunar(year, month, day);
    if (lunar.valid) {
        if (lunar.day == 1)
            AddLine(lines, CellLineKind::LunarMonth, LunarMonthName(lunar.month, lunar.leap));
        else
            AddLine(lines, CellLineKind::Lunar, LunarDayName(lunar.day));
        AddLine(lines, CellLineKind::LunarFestival,
                LunarFestivalName(lunar, LunarMonthDays(lunar.year, lunar.month, lunar.leap)));
    }
    const std::vector<const FestivalRule *> rows = FestivalRulesOn(year, month, day);
    // The kind digit tells the public holidays; the text after it is the name.
    for (const FestivalRule *row : rows) {
        if (row->text[0] == '1')
            AddLine(lines, CellLineKind::Holiday, row->text + 1);
    }
    AddLine(lines, CellLineKind::Term, SolarTermName(SolarTermOn(year, month, day)));
    const SeasonCount count = SeasonCountOn(year, month, day);
    // Only the day that opens a count gets a line; the tooltip tells the later days.
    if (count.day == 1)
        AddLine(lines, CellLineKind::Season, count.name);
    for (const FestivalRule *row : rows) {
        if (row->text[0] != '1')
            AddLine(lines, CellLineKind::Festival, row->text + 1);
    }
    return lines;
}

std::size_t MustStayCount(const std::vector<CellLine> &lines)
{
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [](const CellLine &line) { return RankOf(line.kind) <= kLastThatStays; }));
}

std::vector<CellLine> CellLinesForRoom(const std::vector<CellLine> &lines, int room)
{
    const std::size_t keep = room > 0 ? static_cast<std::size_t>(room) : 0u;
    if (lines.size() <= keep)
        return lines;
    std::vector<std::size_t> order(lines.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Indexes are sorted instead of lines so that the second sort can restore the drawing order.
    // With Lunar, Holiday, Term, Festival and room for 2, the ranks 4, 1, 2, 5 keep Holiday and
    // Term. The stable sort lets the earlier of two equal ranks stay.
    std::stable_sort(order.begin(), order.end(), [&lines](std::size_t a, std::size_t b) {
        return RankOf(lines[a].kind) < RankOf(lines[b].kind);
    });
    order.resize(keep);
    std::sort(order.begin(), order.end());
    std::vector<CellLine> kept;
    for (std::size_t i : order)
        kept.push_back(lines[i]);
    return kept;
}

int MonthWeekRows(int year, int month)
{
    // The first day's column runs from 0 for Sunday to 6, and the added 6 rounds up. A 31-day
    // month that begins on a Saturday gives (6 + 31 + 6) / 7 = 6 rows.
    const int firstColumn = WeekdayNumber({year, month, 1, 0, 0, 0}) - 1;
    return (firstColumn + DaysInMonth(year, month) + 6) / 7;
}

int MonthViewCellHeight(int weeks)
{
    const int grid = kMonthViewHeight - kMonthTitleHeight - kMonthHeaderHeight;
    return grid / (weeks > 0 ? weeks : 1);
}

std::vector<CellLine> DrawnCellLines(int year, int month, int day)
{
    return LayOutDayCell(DayCellLines(year, month, day), 0, MonthViewCellHeight(MonthWeekRows(year, month)),
                         kCellNumberPixels, kCellLinePixels)
        .lines;
}

}  // namespace tvdesk
