// What a day cell of the lunar month calendar shows below its number, and
// what stays when the cell is short. Texts are UTF-8.
#pragma once

#include <cstddef>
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

// The lines drawn when `room` lines fit below the number (none at all when
// it is 0 or less), top to bottom. Lines give way by rank: the festival
// table's other rows first, from the last, then the lunar date, then the
// nine or 伏, then the solar term, the public holiday and the lunar festival
// last; a minor observance never pushes out a term, a lunar festival or the
// lunar date.
std::vector<CellLine> CellLinesForRoom(const std::vector<CellLine> &lines, int room);
// How many of the lines are a lunar festival, a public holiday or a solar term.
std::size_t MustStayCount(const std::vector<CellLine> &lines);

// Week rows the month's grid needs: 4..6.
int MonthWeekRows(int year, int month);

// The height of the shortest cell of a month with `weeks` week rows, in the
// view at its own size and 96 dpi (month_view_metrics.h).
int MonthViewCellHeight(int weeks);

// The lines drawn in the view at its own size and 96 dpi on a day.
std::vector<CellLine> DrawnCellLines(int year, int month, int day);

}  // namespace tvdesk
