/*
 * Fits a day cell's number and lines into the rows between the grid lines and centres them as one
 * block. The line height is settled first, since the number of lines CellLinesForRoom may keep
 * depends on it.
 */
#include "day_cell_layout.h"

#include <algorithm>
#include <cstddef>

namespace tvdesk {

DayCellLayout LayOutDayCell(const std::vector<CellLine> &lines, int cellTop, int cellBottom, int numberEm,
                            int lineEm)
{
    const int bandTop = cellTop + 1;
    const int band = std::max(0, cellBottom - 1 - bandTop);
    const int below = std::max(0, band - numberEm);
    DayCellLayout layout = {};
    layout.lineHeight = lineEm;
    const int room = lineEm > 0 ? below / lineEm : 0;
    const std::size_t wanted = std::min(lines.size(), MustStayCount(lines));
    if (wanted > static_cast<std::size_t>(room)) {
        // wanted is above room here, so it is at least 1. With 38 pixels below the number,
        // 16-pixel lines and three that must stay, room is 2 and 38 / 3 gives 12, the smallest
        // height allowed.
        const int smaller = below / static_cast<int>(wanted);
        if (smaller >= kSmallestCellLinePixels && smaller < lineEm)
            layout.lineHeight = smaller;
    }
    layout.lines =
        CellLinesForRoom(lines, layout.lineHeight > 0 ? below / layout.lineHeight : 0);
    const int block = numberEm + static_cast<int>(layout.lines.size()) * layout.lineHeight;
    int top = bandTop + std::max(0, band - block) / 2;
    layout.numberTop = top;
    top += numberEm;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        layout.lineTops.push_back(top);
        top += layout.lineHeight;
    }
    return layout;
}

}  // namespace tvdesk
