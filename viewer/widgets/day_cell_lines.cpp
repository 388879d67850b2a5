/*
 * Gathers the cell's names that are not empty, in order of priority, and puts the lunar text
 * before them only when a line is left over.
 */
#include "day_cell_lines.h"

namespace tvdesk {

std::vector<CellLine> CellLines(const DayCell &cell, int room)
{
    // In the order of their priority.
    const CellLine kNames[] = {{CellLineKind::Festival, &cell.festival},
                               {CellLineKind::LunarFestival, &cell.lunarFestival},
                               {CellLineKind::Term, &cell.term},
                               {CellLineKind::Season, &cell.season}};
    std::vector<CellLine> names;
    for (const CellLine &name : kNames) {
        if (!name.text->empty())
            names.push_back(name);
    }

    const std::size_t lines = room > 1 ? static_cast<std::size_t>(room) : 1u;
    // With a festival and a term, room 2 shows just these two and room 3 puts the lunar text above
    // them.
    if (names.size() >= lines) {
        names.resize(lines);
        return names;
    }
    std::vector<CellLine> all;
    all.push_back({cell.lunarMonthStart ? CellLineKind::LunarMonth : CellLineKind::Lunar, &cell.lunar});
    all.insert(all.end(), names.begin(), names.end());
    return all;
}

}  // namespace tvdesk
