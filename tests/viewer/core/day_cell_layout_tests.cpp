// Where a day cell's number and lines go in the month view, at every display
// scale and week-row count: inside the cell, one below the other, and the
// lines that do not fit dropped by rank.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "date_time.h"
#include "day_cell_layout.h"
#include "day_cell_lines.h"
#include "month_view_metrics.h"

namespace tvdesk {
namespace {

// A 96-dpi length at `dpi`, rounded to the nearest pixel as the view scales it.
int Scaled(int length, int dpi)
{
    return (length * dpi + 48) / 96;
}

// The rows of the view's grid at `dpi`, as the view lays them out at its
// place in the main window: the edges of each week row.
std::vector<int> RowEdges(int dpi, int weeks)
{
    const int top = Scaled(kMonthTitleHeight, dpi) + Scaled(kMonthHeaderHeight, dpi);
    const int grid = Scaled(kMonthViewHeight, dpi) - top;
    std::vector<int> edges;
    for (int row = 0; row <= weeks; ++row)
        edges.push_back(top + (grid * row * 2 + weeks) / (2 * weeks));
    return edges;
}

std::vector<std::string> TextsOf(const std::vector<CellLine> &lines)
{
    std::vector<std::string> texts;
    for (const CellLine &line : lines)
        texts.push_back(line.text);
    return texts;
}

TEST(LayOutDayCell, EveryLineLiesInsideItsCellAndBelowTheOneBefore)
{
    int cells = 0;
    for (int dpi : {96, 120, 144, 192}) {
        const int numberEm = Scaled(kCellNumberPixels, dpi);
        const int lineEm = Scaled(kCellLinePixels, dpi);
        for (int year = 2026; year <= 2028; ++year) {
            for (int month = 1; month <= 12; ++month) {
                const int weeks = MonthWeekRows(year, month);
                const std::vector<int> edges = RowEdges(dpi, weeks);
                const int firstColumn = WeekdayNumber({year, month, 1, 0, 0, 0}) - 1;
                for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                    const int row = (firstColumn + day - 1) / 7;
                    const int top = edges[static_cast<std::size_t>(row)];
                    const int bottom = edges[static_cast<std::size_t>(row) + 1];
                    const std::vector<CellLine> all = DayCellLines(year, month, day);
                    const DayCellLayout layout = LayOutDayCell(all, top, bottom, numberEm, lineEm);
                    SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
                                 " at " + std::to_string(dpi) + " dpi, " + std::to_string(weeks) + " weeks");
                    ++cells;
                    // The cell's first and last rows are the grid lines'.
                    EXPECT_GE(layout.numberTop, top + 1);
                    int below = layout.numberTop + numberEm;
                    ASSERT_EQ(layout.lineTops.size(), layout.lines.size());
                    for (int lineTop : layout.lineTops) {
                        EXPECT_GE(lineTop, below) << "over the line before";
                        below = lineTop + layout.lineHeight;
                    }
                    EXPECT_LE(below, bottom - 1) << "out of the cell";
                    EXPECT_LE(layout.lineHeight, lineEm);
                    EXPECT_GE(layout.lineHeight, kSmallestCellLinePixels) << "too small to read";
                    EXPECT_EQ(TextsOf(layout.lines),
                              TextsOf(CellLinesForRoom(all, static_cast<int>(layout.lines.size()))));
                    // A smaller size only to keep names the line font would drop.
                    if (layout.lineHeight < lineEm) {
                        EXPECT_GT(MustStayCount(all), static_cast<std::size_t>((bottom - top - 2 - numberEm) / lineEm));
                    }
                }
            }
        }
    }
    EXPECT_GT(cells, 4 * 1000);
}

// 2027-10-08 (重阳 and 寒露) in a six-week month: at 96 dpi a smaller font
// would not read and the term gives way; from 120 dpi both fit a size that
// does. A five-week month's cell holds both at the line font's own size.
TEST(LayOutDayCell, TheNamesTakeASmallerSizeOnlyWhereItStillReads)
{
    const std::vector<CellLine> lines = DayCellLines(2027, 10, 8);
    const struct {
        int dpi;
        int weeks;
        std::vector<std::string> texts;
        int lineHeight;
    } kCases[] = {
        {96, 6, {"重阳"}, 12},
        {120, 6, {"重阳", "寒露"}, 13},
        {144, 6, {"重阳", "寒露"}, 15},
        {192, 6, {"重阳", "寒露"}, 21},
        {96, 5, {"重阳", "寒露"}, 12},
        {144, 5, {"重阳", "寒露"}, 18},
    };
    for (const auto &c : kCases) {
        const std::vector<int> edges = RowEdges(c.dpi, c.weeks);
        const DayCellLayout layout = LayOutDayCell(lines, edges[1], edges[2], Scaled(kCellNumberPixels, c.dpi),
                                                   Scaled(kCellLinePixels, c.dpi));
        EXPECT_EQ(TextsOf(layout.lines), c.texts) << c.dpi << " dpi, " << c.weeks << " weeks";
        EXPECT_EQ(layout.lineHeight, c.lineHeight) << c.dpi << " dpi, " << c.weeks << " weeks";
    }
}

}  // namespace
}  // namespace tvdesk
