// The lunar month calendar view: a child control that shows one Gregorian
// month with the lunar date, the festivals, the solar term and the first day
// of each nine and 伏 of every day, and a small 休 or 班 in the corner of the
// days the holiday notices name.
// It opens on the current month; the buttons of its title bar, the mouse
// wheel and the keys turn the pages. Supported months: 1901 to 2100. The
// window text is the title of the month shown, e.g. "2008年8月 戊子年"
// (readable with GetWindowTextW, also from another process).
//
// One day is selected: today when the view opens, or a day clicked. The keys
// move it as in every calendar control: Left/Right one day, Up/Down one week
// (turning the page at a month's ends), PageUp/PageDown one month and
// Ctrl+PageUp/PageDown one year, Home/End the month's first/last day, T
// today (the moves are month_cursor.h's). A page turn selects the day of
// the month last chosen, or the month's last day when the month is shorter.
// The selection is framed while the view has the focus. A tooltip shows a
// day's whole text (Gregorian date, lunar date, festival, solar term,
// sexagenary names, lunar festival, 休 or 班, 数九 or 三伏, pentad) when the
// mouse rests on its cell, and for the selected day after each key the view
// takes: just below the view, level with the cell and no further right than
// the view, so that it covers no day and nothing beside the view (above the
// view when the screen ends below it).
// Either goes after kLunarMonthViewTipMs.
//
// Screen readers read the view as a table of days (lunar_month_accessible.h),
// made when one first asks; each move of the selection raises
// EVENT_OBJECT_SELECTION for the new day, and EVENT_OBJECT_FOCUS while the
// view has the focus.
#pragma once

#include <windows.h>

inline constexpr wchar_t kLunarMonthViewClass[] = L"TvdeskLunarMonthView";
// How long a day's tooltip stays, and the view's timer that takes it away.
inline constexpr UINT kLunarMonthViewTipMs = 4000;
inline constexpr UINT_PTR kLunarMonthViewTipTimer = 2;
// The key that selects today (in the current month).
inline constexpr WPARAM kLunarMonthViewTodayKey = 'T';

// Shows a month. wParam: year; lParam: month 1..12.
// Returns TRUE, or FALSE (nothing changes) for a month outside the range.
inline constexpr UINT LMV_SETMONTH = WM_USER + 1;
// Returns MAKELONG(month, year) of the month shown.
inline constexpr UINT LMV_GETMONTH = WM_USER + 2;
// Copies every line a day cell can show, joined with "\n": the number, the
// lunar text, then the day's names in the cell's order (DayCellLines), e.g.
// L"8\n初八". A short cell draws only some of them (CellLinesForRoom).
// wParam: MAKEWPARAM(day, buffer capacity in characters); lParam: wchar_t buffer.
// Returns the characters copied without the terminator; 0 when the day is
// not in the month shown or the text does not fit (then nothing is copied).
inline constexpr UINT LMV_GETDAYTEXT = WM_USER + 3;
// Returns the day of the month shown that is marked as today, or 0.
inline constexpr UINT LMV_GETTODAY = WM_USER + 4;
// Client rectangle of a title bar button. wParam: one of the LMV_PART_
// values; lParam: RECT *. Returns TRUE, or FALSE for an unknown part.
inline constexpr UINT LMV_GETPARTRECT = WM_USER + 5;

// The tooltip control. Its one tool is the view itself (TTF_IDISHWND), read
// with TTM_GETTEXTW; the control is visible while it shows a day.
inline constexpr UINT LMV_GETTOOLTIPS = WM_USER + 6;
// Returns the selected day of the month shown.
inline constexpr UINT LMV_GETSELDAY = WM_USER + 7;
// Client rectangle of a day's cell. wParam: day; lParam: RECT *. Returns
// TRUE, or FALSE for a day not in the month shown.
inline constexpr UINT LMV_GETDAYRECT = WM_USER + 8;
// Draws the view for a display scale: fonts, title bar and header. wParam:
// dots per inch (96 is 100 %). The view starts at the scale of its monitor;
// the parent sends this when its scale changes.
inline constexpr UINT LMV_SETDPI = WM_USER + 9;
// Draws the view in the system's colours (wParam TRUE: high contrast is on)
// or in its own (FALSE). A child hears of the setting through its parent.
inline constexpr UINT LMV_SETHIGHCONTRAST = WM_USER + 10;

inline constexpr WPARAM LMV_PART_PREVIOUS = 0;
inline constexpr WPARAM LMV_PART_NEXT = 1;
inline constexpr WPARAM LMV_PART_TODAY = 2;

// Registers the window class for `instance`, the module of the windows that
// will hold the view; true also when it is already registered.
bool RegisterLunarMonthView(HINSTANCE instance);

// A visible child view with the parent's module instance; null on failure.
HWND CreateLunarMonthView(HWND parent, int id, int x, int y, int width, int height);
