#include "day_cell_lines.h"

namespace tvdesk {

std::vector<CellLine> CellLines(const DayCell &cell, int room)
{
    std::vector<CellLine> names;
    if (!cell.festival.empty())
        names.push_back({CellLineKind::Festival, &cell.festival});
    if (!cell.term.empty())
        names.push_back({CellLineKind::Term, &cell.term});

    const std::size_t lines = room > 1 ? static_cast<std::size_t>(room) : 1u;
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
