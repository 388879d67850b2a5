// The month view's cursor: the month shown and its selected day, moved as in
// every calendar control. Plain values, so that each move is checked without
// a window; the view draws the result and raises its events.
#pragma once

namespace tvdesk {

struct MonthCursor {
    int year = 0;
    int month = 0;        // 1..12
    int selectedDay = 1;  // 1..days of the month
    // The day a page turn selects when the month has it (else the month's
    // last): 31 January goes to the end of February and on to 31 March.
    int wantedDay = 1;
    // Wheel turning not yet a whole notch (touchpads send small steps).
    int wheelDelta = 0;
};

// What a move changed: nothing, the selected day only, or the page shown.
enum class CursorChange { None, Day, Page };

enum class CursorMoveKind {
    Days,        // amount days (at most a month's length) across a month's ends
    Months,      // amount pages
    MonthStart,  // the month's first day
    MonthEnd,    // the month's last day
    Today,       // today's month and day
};

struct CursorDate {
    int year;
    int month;  // 1..12
    int day;
};

struct CursorMove {
    CursorMoveKind kind;
    int amount;
};

// Whether the view can show the month (1901 to 2100, the lunar table's years).
bool CursorMonthSupported(int year, int month);

// Shows a month and selects its wanted day; the wheel starts afresh. None,
// and nothing changes, for a month outside the range.
CursorChange CursorShowMonth(MonthCursor &cursor, int year, int month);

// Shows today's month, its year brought into the range, with today selected.
CursorChange CursorShowToday(MonthCursor &cursor, const CursorDate &today);

// Selects a day of the month shown; None for a day not in it.
CursorChange CursorSelect(MonthCursor &cursor, int day);

// Applies a key's move; `today` is read only by CursorMoveKind::Today.
// Nothing moves past the supported months.
CursorChange CursorApply(MonthCursor &cursor, CursorMove move, const CursorDate &today);

// The wheel: one month per notch of `notch` units, turning away from the user
// to the previous month. A turn the other way starts afresh, and so does any
// other page turn.
CursorChange CursorWheel(MonthCursor &cursor, int delta, int notch);

}  // namespace tvdesk
