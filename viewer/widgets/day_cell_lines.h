// Which texts a day cell shows below its number, for the room it has.
#pragma once

#include <string>
#include <vector>

#include "month_page.h"

namespace tvdesk {

enum class CellLineKind { Lunar, LunarMonth, Festival, Term };

struct CellLine {
    CellLineKind kind;
    const std::wstring *text;  // points into the cell
};

// `room` is how many small lines fit below the number (at least one is
// drawn). With room for all: the lunar text, the festival, the term. With
// less, the lunar text gives way first, then the term: the festival always
// comes first.
std::vector<CellLine> CellLines(const DayCell &cell, int room);

}  // namespace tvdesk
