#include "lunar_month_view.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <string>

#include "day_tooltip.h"
#include "display_scale.h"
#include "key_state.h"
#include "lunar_month_accessible.h"
#include "lunar_month_geometry.h"
#include "lunar_month_paint.h"
#include "month_cursor.h"
#include "month_page.h"

namespace tvdesk {

namespace {

// Checks now and then whether the date has moved on, to move the today mark.
const UINT_PTR kTodayTimer = 1;
// After midnight the today mark can therefore lag by about this long.
const UINT kTodayCheckMs = 30 * 1000;
// A tooltip shown for the mouse sits this far below the pointer's tip, at 100 %.
const int kTipBelowPointer = 20;
// Between the view and the keyboard's tooltip beside it.
const int kTipGap = 3;

struct ViewState {
    MonthCursor cursor;  // the month shown and its selected day
    // Has to match the cursor's month, because days are looked up here by the cursor's selected
    // day; Show keeps the two together.
    MonthPage page;      // the cursor's month, drawn
    LunarMonthFonts fonts;
    DayTooltip tooltip;
    // WM_TIMER compares this with the current date to see whether the picture is out of date.
    int markedToday = 0;  // day marked at the last paint, 0 for none
    int hoverDay = 0;     // the day under the mouse, 0 for none
    // The view holds one reference and gives it up in WM_NCDESTROY.
    win32::AccessibleObject *accessible = nullptr;  // made when a client first asks for it
};

SYSTEMTIME Today()
{
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    return now;
}

CursorDate TodayDate()
{
    const SYSTEMTIME now = Today();
    return {now.wYear, now.wMonth, now.wDay};
}

// The day of the month if the page shows the current month, else 0, which matches no day.
int TodayInPage(const MonthPage &page)
{
    const SYSTEMTIME now = Today();
    return (now.wYear == page.year && now.wMonth == page.month) ? now.wDay : 0;
}

int DayCount(const MonthPage &page)
{
    return static_cast<int>(page.days.size());
}

// Null before WM_NCCREATE has stored the state and after WM_NCDESTROY has cleared it.
ViewState *StateOf(HWND window)
{
    return reinterpret_cast<ViewState *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Not cached, because a resize, a new scale or a month with another number of weeks moves the
// cells.
LunarMonthGeometry GeometryOf(HWND window, const ViewState &state)
{
    RECT client = {};
    GetClientRect(window, &client);
    return ComputeLunarMonthGeometry(client.right, client.bottom, state.page.weeks, state.fonts.dpi);
}

// The day whose cell holds the point, or 0.
int DayAt(HWND window, const ViewState &state, POINT point)
{
    const LunarMonthGeometry geometry = GeometryOf(window, state);
    for (int day = 1; day <= DayCount(state.page); ++day) {
        const RECT cell = DayCellRect(geometry, state.page.firstColumn, day);
        // PtInRect leaves out the right and bottom edges, so a point on a border shared by two
        // cells belongs to just one.
        if (PtInRect(&cell, point))
            return day;
    }
    return 0;
}

// A shown tooltip goes after a while, as tooltips do.
void HideTipLater(HWND window)
{
    // Setting a timer that already runs restarts it, so a new tooltip gets its full time.
    SetTimer(window, kLunarMonthViewTipTimer, kLunarMonthViewTipMs, nullptr);
}

void HideTip(HWND window, ViewState &state)
{
    // Otherwise the timer of this tooltip could cut short the next one.
    KillTimer(window, kLunarMonthViewTipTimer);
    state.tooltip.Hide();
}

// `day` indexes the page unchecked, so it must be from 1 to DayCount; MouseHover rules out 0
// first.
void ShowTip(HWND window, ViewState &state, int day, POINT clientPoint)
{
    state.tooltip.Show(state.page.days[static_cast<size_t>(day - 1)].details, clientPoint);
    HideTipLater(window);
}

// The tooltip for the selected day, just below the view and level with the
// cell: inside the view it would hide the days around the cell, whose
// festivals and terms the user reads while moving. It ends no further right
// than the view, whatever the column: beside the view lie other controls
// (in tvdesk the date panel, level with the view's bottom). Above the view
// when the screen ends below it.
void ShowSelectionTip(HWND window, ViewState &state)
{
    const LunarMonthGeometry geometry = GeometryOf(window, state);
    const RECT cell = DayCellRect(geometry, state.page.firstColumn, state.cursor.selectedDay);
    const std::wstring &text = state.page.days[static_cast<size_t>(state.cursor.selectedDay - 1)].details;
    RECT client = {};
    GetClientRect(window, &client);
    // A gap of a few pixels: the control may nudge itself by one.
    POINT place = {cell.left, client.bottom + kTipGap};
    state.tooltip.Show(text, place);
    // The control takes its size from the text when it is shown.
    RECT tip = {};
    if (GetWindowRect(state.tooltip.get(), &tip)) {
        place.x = std::min<LONG>(place.x, client.right - (tip.right - tip.left));
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof(monitor);
        POINT viewBottom = {0, client.bottom};
        ClientToScreen(window, &viewBottom);
        if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor) &&
            viewBottom.y + kTipGap + (tip.bottom - tip.top) > monitor.rcWork.bottom)
            place.y = client.top - kTipGap - (tip.bottom - tip.top);
        state.tooltip.MoveTo(place);
    }
    HideTipLater(window);
}

// A screen reader speaks the day the selection moved to: the focus event
// only while the view has the focus, as a calendar control does.
void AnnounceSelection(HWND window, const ViewState &state)
{
    // The child id sent with both events is the day number, by which the accessible object knows
    // its cells.
    if (GetFocus() == window)
        NotifyWinEvent(EVENT_OBJECT_FOCUS, window, OBJID_CLIENT, state.cursor.selectedDay);
    NotifyWinEvent(EVENT_OBJECT_SELECTION, window, OBJID_CLIENT, state.cursor.selectedDay);
}

// Shows what the cursor moved to: a new page is built and titled, a new day
// framed; either way a screen reader hears of the selection.
bool Show(HWND window, ViewState &state, CursorChange change)
{
    if (change == CursorChange::None)
        return false;
    // The page is replaced before the screen reader is told, since its questions about the day are
    // answered from the page.
    if (change == CursorChange::Page) {
        state.page = BuildMonthPage(state.cursor.year, state.cursor.month);
        // The tooltip shown describes a day of the page just replaced.
        HideTip(window, state);
        SetWindowTextW(window, state.page.title.c_str());
    }
    // No erasing is needed: the paint fills the whole client area.
    InvalidateRect(window, nullptr, FALSE);
    AnnounceSelection(window, state);
    return true;
}

void Paint(HWND window, ViewState &state)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    if (!dc)
        return;
    RECT client = {};
    GetClientRect(window, &client);
    const LunarMonthGeometry geometry = GeometryOf(window, state);
    // Remembered as drawn, so that the timer can tell when the mark on the screen is no longer
    // right.
    state.markedToday = TodayInPage(state.page);
    // Without the focus no day is framed, which is why gaining or losing it repaints the view.
    const MonthMarks marks = {state.markedToday, GetFocus() == window ? state.cursor.selectedDay : 0};
    // Drawn off screen first, so that turning a page does not flicker.
    win32::MemoryDc memory(dc);
    // Made for the window's DC: a new memory DC holds a monochrome bitmap, and one compatible with
    // that would lose the colours.
    win32::Bitmap canvas(CreateCompatibleBitmap(dc, client.right, client.bottom));
    if (memory && canvas) {
        win32::Selection selected(memory.get(), canvas.get());
        PaintLunarMonth(memory.get(), client, geometry, state.page, marks, state.fonts);
        BitBlt(dc, 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY);
    } else {
        // Short of a bitmap or DC the month is still drawn, straight to the window.
        PaintLunarMonth(dc, client, geometry, state.page, marks, state.fonts);
    }
    EndPaint(window, &ps);
}

// The low word of wParam is the day, the high word the buffer's size in characters. Returns the
// length copied, or 0 on failure.
LRESULT CopyDayText(const ViewState &state, WPARAM wParam, LPARAM lParam)
{
    const int day = LOWORD(wParam);
    const size_t capacity = HIWORD(wParam);
    wchar_t *buffer = reinterpret_cast<wchar_t *>(lParam);
    if (!buffer || capacity == 0)
        return 0;
    // Done before the day is checked, so a failed call with a usable buffer leaves an empty
    // string.
    buffer[0] = L'\0';
    if (day < 1 || day > DayCount(state.page))
        return 0;
    const std::wstring text = DayCellText(state.page.days[static_cast<size_t>(day - 1)]);
    // The terminator needs a place too: 10 characters take a capacity of 11. A text that does not
    // fit is refused, not cut.
    if (text.size() >= capacity)
        return 0;
    text.copy(buffer, text.size());
    // std::wstring::copy does not write a terminator.
    buffer[text.size()] = L'\0';
    return static_cast<LRESULT>(text.size());
}

// The rectangle is in client coordinates; for an unknown part `out` is left untouched.
LRESULT CopyPartRect(HWND window, const ViewState &state, WPARAM part, LPARAM lParam)
{
    RECT *out = reinterpret_cast<RECT *>(lParam);
    if (!out)
        return FALSE;
    const LunarMonthGeometry geometry = GeometryOf(window, state);
    switch (part) {
    case LMV_PART_PREVIOUS: *out = geometry.previous; return TRUE;
    case LMV_PART_NEXT: *out = geometry.next; return TRUE;
    case LMV_PART_TODAY: *out = geometry.today; return TRUE;
    default: return FALSE;
    }
}

// Also in client coordinates; a day outside the shown month gives FALSE.
LRESULT CopyDayRect(HWND window, const ViewState &state, WPARAM wParam, LPARAM lParam)
{
    RECT *out = reinterpret_cast<RECT *>(lParam);
    const int day = static_cast<int>(wParam);
    if (!out || day < 1 || day > DayCount(state.page))
        return FALSE;
    *out = DayCellRect(GeometryOf(window, state), state.page.firstColumn, day);
    return TRUE;
}

void Click(HWND window, ViewState &state, POINT point)
{
    // Taken first, so that the selection made below is framed and announced with a focus event. A
    // click on the header or an empty cell does nothing else.
    SetFocus(window);
    const LunarMonthGeometry geometry = GeometryOf(window, state);
    if (PtInRect(&geometry.previous, point))
        Show(window, state, CursorApply(state.cursor, {CursorMoveKind::Months, -1}, TodayDate()));
    else if (PtInRect(&geometry.next, point))
        Show(window, state, CursorApply(state.cursor, {CursorMoveKind::Months, 1}, TodayDate()));
    else if (PtInRect(&geometry.today, point))
        Show(window, state, CursorShowToday(state.cursor, TodayDate()));
    else if (const int day = DayAt(window, state, point))
        Show(window, state, CursorSelect(state.cursor, day));
}

// `control` must match the Ctrl key's state exactly, so Ctrl with an arrow finds no entry and goes
// on to the default handling.
struct MoveKey {
    WPARAM key;
    bool control;
    CursorMove move;
};

// Seven days is one row up or down, and twelve months with Ctrl is one year.
constexpr MoveKey kMoveKeys[] = {
    {VK_LEFT, false, {CursorMoveKind::Days, -1}},
    {VK_RIGHT, false, {CursorMoveKind::Days, 1}},
    {VK_UP, false, {CursorMoveKind::Days, -7}},
    {VK_DOWN, false, {CursorMoveKind::Days, 7}},
    {VK_PRIOR, false, {CursorMoveKind::Months, -1}},
    {VK_NEXT, false, {CursorMoveKind::Months, 1}},
    {VK_PRIOR, true, {CursorMoveKind::Months, -12}},
    {VK_NEXT, true, {CursorMoveKind::Months, 12}},
    {VK_HOME, false, {CursorMoveKind::MonthStart, 0}},
    {VK_END, false, {CursorMoveKind::MonthEnd, 0}},
    {kLunarMonthViewTodayKey, false, {CursorMoveKind::Today, 0}},
};

// True means the key is one of the table's, even if the cursor could not move.
bool KeyDown(HWND window, ViewState &state, WPARAM key)
{
    const bool control = win32::IsKeyDown(VK_CONTROL);
    for (const MoveKey &entry : kMoveKeys) {
        if (entry.key != key || entry.control != control)
            continue;
        Show(window, state, CursorApply(state.cursor, entry.move, TodayDate()));
        // Has to follow Show, which hides the tooltip on a page change and builds the page this
        // one reads.
        ShowSelectionTip(window, state);
        return true;
    }
    return false;
}

// The tooltip follows the mouse from cell to cell once it has rested on one.
void MouseMove(HWND window, ViewState &state, POINT point)
{
    const int day = DayAt(window, state, point);
    // Movement within a cell leaves a shown tooltip alone.
    if (day == state.hoverDay)
        return;
    state.hoverDay = day;
    HideTip(window, state);
    // A hover request ends once it has been answered, so each change of cell asks again and the
    // rest time starts anew.
    TRACKMOUSEEVENT track = {sizeof(track), TME_HOVER | TME_LEAVE, window, HOVER_DEFAULT};
    TrackMouseEvent(&track);
}

void MouseHover(HWND window, ViewState &state, POINT point)
{
    // Looked up again, since the wheel or a key may have turned the page under a resting pointer.
    state.hoverDay = DayAt(window, state, point);
    if (state.hoverDay)
        ShowTip(window, state, state.hoverDay, {point.x, point.y + ScaleForDpi(kTipBelowPointer, state.fonts.dpi)});
}

void MouseLeave(HWND window, ViewState &state)
{
    // Coming back to the same cell then counts as a change and starts tracking again.
    state.hoverDay = 0;
    HideTip(window, state);
}

// The halves are signed: 0xFFFF is -1, not 65535, for a point left of or above the client area.
POINT PointOf(LPARAM lParam)
{
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

LRESULT CALLBACK LunarMonthViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto state = std::make_unique<ViewState>();
        // The fonts must exist by WM_CREATE, which hands one to the tooltip; the scale is the
        // parent's.
        state->fonts = CreateLunarMonthFonts(WindowDpi(reinterpret_cast<CREATESTRUCTW *>(lParam)->hwndParent));
        // The window owns the state from here on, until WM_NCDESTROY deletes it.
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state.release()));
        return DefWindowProcW(window, message, wParam, lParam);
    }
    ViewState *state = StateOf(window);
    // Windows can send messages such as WM_GETMINMAXINFO before WM_NCCREATE.
    if (!state)
        return DefWindowProcW(window, message, wParam, lParam);

    switch (message) {
    case WM_CREATE:
        // Created before Show, which may hide it when building the first page.
        state->tooltip.Create(window, state->fonts.lunar.get());
        Show(window, *state, CursorShowToday(state->cursor, TodayDate()));
        SetTimer(window, kTodayTimer, kTodayCheckMs, nullptr);
        return 0;
    case WM_NCDESTROY:
        KillTimer(window, kTodayTimer);
        KillTimer(window, kLunarMonthViewTipTimer);
        // A client may still hold the object: it answers that the view is gone.
        if (state->accessible) {
            // Disconnect comes before Release, because a client's own reference can keep the
            // object alive longer than the view.
            state->accessible->Disconnect();
            state->accessible->Release();
        }
        // Cleared before the delete, so that a later message finds no state instead of a dangling
        // pointer.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete state;
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_ERASEBKGND:
        // Claims the background is erased; erasing it before each paint would flicker.
        return 1;
    case WM_PAINT:
        Paint(window, *state);
        return 0;
    case WM_SIZE:
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case LMV_SETDPI:
        // Zero and the present scale are ignored, which saves making the fonts again.
        if (wParam > 0 && static_cast<int>(wParam) != state->fonts.dpi) {
            state->fonts = CreateLunarMonthFonts(static_cast<int>(wParam), state->fonts.highContrast);
            // The tooltip was given a font of the old set, which the assignment has just replaced.
            state->tooltip.SetFont(state->fonts.lunar.get());
            InvalidateRect(window, nullptr, FALSE);
        }
        return 0;
    case LMV_SETHIGHCONTRAST:
        if ((wParam != 0) != state->fonts.highContrast) {
            // Colours are looked up while drawing, so the fonts can stay.
            state->fonts.highContrast = wParam != 0;
            InvalidateRect(window, nullptr, FALSE);
        }
        return 0;
    case WM_TIMER:
        // With May shown, the change from 31 May to 1 June turns 31 into 0, and the repaint
        // removes the mark.
        if (wParam == kTodayTimer && TodayInPage(state->page) != state->markedToday)
            InvalidateRect(window, nullptr, FALSE);
        // The timer would go on firing; HideTip also stops it.
        if (wParam == kLunarMonthViewTipTimer)
            HideTip(window, *state);
        return 0;
    case WM_GETDLGCODE:
        // In a dialog the arrow keys would otherwise move the focus to another control.
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
        InvalidateRect(window, nullptr, FALSE);
        // The selection itself has not changed, so only the focus event is sent.
        NotifyWinEvent(EVENT_OBJECT_FOCUS, window, OBJID_CLIENT, state->cursor.selectedDay);
        return 0;
    case WM_GETOBJECT:
        // Compared as 32 bits, because the id is negative and may arrive without sign extension in
        // a 64-bit lParam. Other objects get the default answer.
        if (static_cast<LONG>(lParam) != OBJID_CLIENT)
            break;
        if (!state->accessible)
            state->accessible = CreateLunarMonthAccessible(window);
        return win32::AnswerGetObject(wParam, lParam, state->accessible);
    case WM_KILLFOCUS:
        HideTip(window, *state);
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
        Click(window, *state, PointOf(lParam));
        return 0;
    case WM_MOUSEMOVE:
        MouseMove(window, *state, PointOf(lParam));
        return 0;
    case WM_MOUSEHOVER:
        MouseHover(window, *state, PointOf(lParam));
        return 0;
    case WM_MOUSELEAVE:
        MouseLeave(window, *state);
        return 0;
    case WM_KEYDOWN:
        if (KeyDown(window, *state, wParam))
            return 0;
        break;
    case WM_MOUSEWHEEL:
        // One month per notch, away from the user to the previous month.
        Show(window, *state, CursorWheel(state->cursor, GET_WHEEL_DELTA_WPARAM(wParam), WHEEL_DELTA));
        return 0;
    case LMV_SETMONTH:
        return Show(window, *state, CursorShowMonth(state->cursor, static_cast<int>(wParam), static_cast<int>(lParam)))
                   ? TRUE
                   : FALSE;
    case LMV_GETMONTH:
        // Month in the low word, year in the high: May 2024 gives 5 and 2024.
        return MAKELONG(state->page.month, state->page.year);
    case LMV_GETDAYTEXT:
        return CopyDayText(*state, wParam, lParam);
    case LMV_GETTODAY:
        // Worked out now, so it can be ahead of the mark on the screen.
        return TodayInPage(state->page);
    case LMV_GETPARTRECT:
        return CopyPartRect(window, *state, wParam, lParam);
    case LMV_GETTOOLTIPS:
        return reinterpret_cast<LRESULT>(state->tooltip.get());
    case LMV_GETSELDAY:
        // Given whether or not the view has the focus, unlike the painted frame.
        return state->cursor.selectedDay;
    case LMV_GETDAYRECT:
        return CopyDayRect(window, *state, wParam, lParam);
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

}  // namespace tvdesk

bool RegisterLunarMonthView(HINSTANCE instance)
{
    // The day tooltip's class.
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);

    WNDCLASSW wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = tvdesk::LunarMonthViewProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kLunarMonthViewClass;
    // A class registered earlier counts as success, so calling this again does no harm.
    return RegisterClassW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// Returns null if the window cannot be created, for instance when the class is not registered.
HWND CreateLunarMonthView(HWND parent, int id, int x, int y, int width, int height)
{
    // Windows looks the class up by instance, so RegisterLunarMonthView should have been given the
    // parent's. For a child window the menu argument carries the control id.
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    return CreateWindowExW(0, kLunarMonthViewClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, x, y, width,
                           height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                           nullptr);
}
