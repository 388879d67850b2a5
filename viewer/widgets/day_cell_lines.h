// Which texts a day cell shows below its number, for the room it has.
#pragma once

#include <string>
#include <vector>

#include "month_page.h"

namespace tvdesk {

enum class CellLineKind { Lunar, LunarMonth, Festival, LunarFestival, Term, Season };

struct CellLine {
    CellLineKind kind;
    const std::wstring *text;  // points into the cell
};

// `room` is how many small lines fit below the number (at least one is
// drawn). With room for all: the lunar text, then the names: the festival,
// the lunar festival, the term, the nine or 伏 that begins. With less, the
// lunar text gives way first, then the names from the last: the festivals
// always come first.
std::vector<CellLine> CellLines(const DayCell &cell, int room);

}  // namespace tvdesk
