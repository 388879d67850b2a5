#include "month_cursor.h"

#include <algorithm>

#include "date_time.h"
#include "lunar_calendar.h"

namespace tvdesk {

namespace {

int DayCount(const MonthCursor &cursor)
{
    return DaysInMonth(cursor.year, cursor.month);
}

CursorChange TurnPages(MonthCursor &cursor, int months)
{
    const int index = cursor.year * 12 + (cursor.month - 1) + months;
    return CursorShowMonth(cursor, index / 12, index % 12 + 1);
}

CursorChange MoveDays(MonthCursor &cursor, int days)
{
    const int day = cursor.selectedDay + days;
    if (day >= 1 && day <= DayCount(cursor))
        return CursorSelect(cursor, day);
    const int length = DayCount(cursor);
    if (TurnPages(cursor, days < 0 ? -1 : 1) == CursorChange::None)
        return CursorChange::None;
    CursorSelect(cursor, days < 0 ? day + DayCount(cursor) : day - length);
    return CursorChange::Page;
}

}  // namespace

bool CursorMonthSupported(int year, int month)
{
    return year >= kLunarFirstYear && year <= kLunarLastYear && month >= 1 && month <= 12;
}

CursorChange CursorShowMonth(MonthCursor &cursor, int year, int month)
{
    if (!CursorMonthSupported(year, month))
        return CursorChange::None;
    cursor.year = year;
    cursor.month = month;
    cursor.selectedDay = std::clamp(cursor.wantedDay, 1, DayCount(cursor));
    cursor.wheelDelta = 0;
    return CursorChange::Page;
}

CursorChange CursorShowToday(MonthCursor &cursor, const CursorDate &today)
{
    cursor.wantedDay = today.day;
    return CursorShowMonth(cursor, std::clamp(today.year, kLunarFirstYear, kLunarLastYear), today.month);
}

CursorChange CursorSelect(MonthCursor &cursor, int day)
{
    if (day < 1 || day > DayCount(cursor))
        return CursorChange::None;
    cursor.selectedDay = day;
    cursor.wantedDay = day;
    return CursorChange::Day;
}

CursorChange CursorApply(MonthCursor &cursor, CursorMove move, const CursorDate &today)
{
    switch (move.kind) {
    case CursorMoveKind::Days: return MoveDays(cursor, move.amount);
    case CursorMoveKind::Months: return TurnPages(cursor, move.amount);
    case CursorMoveKind::MonthStart: return CursorSelect(cursor, 1);
    case CursorMoveKind::MonthEnd: return CursorSelect(cursor, DayCount(cursor));
    case CursorMoveKind::Today: return CursorShowToday(cursor, today);
    }
    return CursorChange::None;
}

CursorChange CursorWheel(MonthCursor &cursor, int delta, int notch)
{
    if ((delta < 0 && cursor.wheelDelta > 0) || (delta > 0 && cursor.wheelDelta < 0))
        cursor.wheelDelta = 0;
    const int turned = cursor.wheelDelta + delta;
    const int notches = notch > 0 ? turned / notch : 0;
    const CursorChange change = notches != 0 ? TurnPages(cursor, -notches) : CursorChange::None;
    cursor.wheelDelta = turned - notches * notch;
    return change;
}

}  // namespace tvdesk
