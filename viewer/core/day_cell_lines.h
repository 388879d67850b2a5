// What a day cell of the lunar month calendar shows below its number, and
// what stays when the cell is short. Texts are UTF-8.
#pragma once

#include <string>
#include <vector>

namespace tvdesk {

enum class CellLineKind {
    Lunar,          // "初八"
    LunarMonth,     // the lunar month's name on its first day: "七月", "闰四月"
    LunarFestival,  // "中秋"
    Holiday,        // the festival table's three public holidays
    Term,           // "冬至"
    Season,         // the first day of a nine or a 伏: "一九", "初伏"
    Festival,       // the festival table's other rows
};

struct CellLine {
    CellLineKind kind;
    std::string text;
};

// Every line the cell can show, top to bottom: the lunar date, then the
// lunar festival, the public holiday, the solar term, the nine or 伏 that
// begins, then the festival table's other rows, one line each.
std::vector<CellLine> DayCellLines(int year, int month, int day);

// The lines drawn when `room` lines fit below the number (one at least),
// top to bottom. The festival table's other rows give way first, from the
// last, then the lunar date, then the nine or 伏: a minor observance never
// pushes out a term, a lunar festival or the lunar date. The lunar festival,
// the public holiday and the term stay whatever the room; when they are more
// than the room, the painting closes their lines up.
std::vector<CellLine> CellLinesForRoom(const std::vector<CellLine> &lines, int room);

// Lines that fit below the number in a cell `cellHeight` pixels tall.
int CellRoom(int cellHeight, int numberHeight, int lineHeight);

// Week rows the month's grid needs: 4..6.
int MonthWeekRows(int year, int month);

// The room of every cell of a month with `weeks` week rows, in the view at
// its own size (month_view_metrics.h).
int MonthViewCellRoom(int weeks);

// The lines drawn in the view at its own size on a day.
std::vector<CellLine> DrawnCellLines(int year, int month, int day);

}  // namespace tvdesk
