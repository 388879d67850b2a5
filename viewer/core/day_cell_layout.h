// Where the number and the lines of a day cell of the month view go: every
// one inside the cell, none over another, the lines that do not fit dropped
// in the order CellLinesForRoom keeps them.
#pragma once

#include <vector>

#include "day_cell_lines.h"

namespace tvdesk {

// The smallest em height at which a cell's Chinese line still reads.
inline constexpr int kSmallestCellLinePixels = 12;

struct DayCellLayout {
    int numberTop;              // top of the number's em box
    int lineHeight;             // em height of the lines: the line font's, or a smaller one
    std::vector<CellLine> lines;
    std::vector<int> lineTops;  // top of each line's em box
};

// The cell spans rows cellTop..cellBottom-1; its first row and its last one
// are left to the grid lines. `numberEm` and `lineEm` are the em heights of
// the two fonts. When the line font leaves out a lunar festival, a public
// holiday or a solar term that a smaller font of at least
// kSmallestCellLinePixels would hold, the lines take that smaller size.
DayCellLayout LayOutDayCell(const std::vector<CellLine> &lines, int cellTop, int cellBottom, int numberEm,
                            int lineEm);

}  // namespace tvdesk
