#include "lunar_month_view.h"

#include <memory>
#include <string>

#include "lunar_calendar.h"
#include "lunar_month_geometry.h"
#include "lunar_month_paint.h"
#include "month_page.h"

namespace tvdesk {

namespace {

// Checks now and then whether the date has moved on, to move the today mark.
const UINT_PTR kTodayTimer = 1;
const UINT kTodayCheckMs = 30 * 1000;

struct ViewState {
    MonthPage page;
    LunarMonthFonts fonts;
    int markedToday;  // day marked at the last paint, 0 for none
    int wheelDelta = 0;  // wheel turning not yet a whole notch (touchpads send small steps)
};

bool MonthSupported(int year, int month)
{
    return year >= kLunarFirstYear && year <= kLunarLastYear && month >= 1 && month <= 12;
}

SYSTEMTIME Today()
{
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    return now;
}

int TodayInPage(const MonthPage &page)
{
    const SYSTEMTIME now = Today();
    return (now.wYear == page.year && now.wMonth == page.month) ? now.wDay : 0;
}

ViewState *StateOf(HWND window)
{
    return reinterpret_cast<ViewState *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LunarMonthGeometry GeometryOf(HWND window, const ViewState &state)
{
    RECT client = {};
    GetClientRect(window, &client);
    return ComputeLunarMonthGeometry(client.right, client.bottom, state.page.weeks);
}

bool ShowMonth(HWND window, ViewState &state, int year, int month)
{
    if (!MonthSupported(year, month))
        return false;
    state.page = BuildMonthPage(year, month);
    SetWindowTextW(window, state.page.title.c_str());
    InvalidateRect(window, nullptr, FALSE);
    return true;
}

void TurnPage(HWND window, ViewState &state, int months)
{
    const int index = state.page.year * 12 + (state.page.month - 1) + months;
    ShowMonth(window, state, index / 12, index % 12 + 1);
}

void ShowCurrentMonth(HWND window, ViewState &state)
{
    const SYSTEMTIME now = Today();
    int year = now.wYear;
    if (year < kLunarFirstYear)
        year = kLunarFirstYear;
    if (year > kLunarLastYear)
        year = kLunarLastYear;
    ShowMonth(window, state, year, now.wMonth);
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
    state.markedToday = TodayInPage(state.page);
    // Drawn off screen first, so that turning a page does not flicker.
    MemoryDc memory(dc);
    Bitmap canvas(CreateCompatibleBitmap(dc, client.right, client.bottom));
    if (memory && canvas) {
        Selection selected(memory.get(), canvas.get());
        PaintLunarMonth(memory.get(), client, geometry, state.page, state.markedToday, state.fonts);
        BitBlt(dc, 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY);
    } else {
        PaintLunarMonth(dc, client, geometry, state.page, state.markedToday, state.fonts);
    }
    EndPaint(window, &ps);
}

LRESULT CopyDayText(const ViewState &state, WPARAM wParam, LPARAM lParam)
{
    const int day = LOWORD(wParam);
    const size_t capacity = HIWORD(wParam);
    wchar_t *buffer = reinterpret_cast<wchar_t *>(lParam);
    if (!buffer || capacity == 0)
        return 0;
    buffer[0] = L'\0';
    if (day < 1 || day > static_cast<int>(state.page.days.size()))
        return 0;
    const std::wstring text = DayCellText(state.page.days[static_cast<size_t>(day - 1)]);
    if (text.size() >= capacity)
        return 0;
    text.copy(buffer, text.size());
    buffer[text.size()] = L'\0';
    return static_cast<LRESULT>(text.size());
}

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

void Click(HWND window, ViewState &state, POINT point)
{
    SetFocus(window);
    const LunarMonthGeometry geometry = GeometryOf(window, state);
    if (PtInRect(&geometry.previous, point))
        TurnPage(window, state, -1);
    else if (PtInRect(&geometry.next, point))
        TurnPage(window, state, 1);
    else if (PtInRect(&geometry.today, point))
        ShowCurrentMonth(window, state);
}

bool KeyDown(HWND window, ViewState &state, WPARAM key)
{
    switch (key) {
    case VK_LEFT:
    case VK_PRIOR: TurnPage(window, state, -1); return true;
    case VK_RIGHT:
    case VK_NEXT: TurnPage(window, state, 1); return true;
    case VK_HOME: ShowCurrentMonth(window, state); return true;
    default: return false;
    }
}

// One month per WHEEL_DELTA, away from the user to the previous month.
void Wheel(HWND window, ViewState &state, int delta)
{
    state.wheelDelta += delta;
    const int notches = state.wheelDelta / WHEEL_DELTA;
    state.wheelDelta -= notches * WHEEL_DELTA;
    if (notches != 0)
        TurnPage(window, state, -notches);
}

LRESULT CALLBACK LunarMonthViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto state = std::make_unique<ViewState>();
        state->fonts = CreateLunarMonthFonts();
        state->markedToday = 0;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state.release()));
        return DefWindowProcW(window, message, wParam, lParam);
    }
    ViewState *state = StateOf(window);
    if (!state)
        return DefWindowProcW(window, message, wParam, lParam);

    switch (message) {
    case WM_CREATE:
        ShowCurrentMonth(window, *state);
        SetTimer(window, kTodayTimer, kTodayCheckMs, nullptr);
        return 0;
    case WM_NCDESTROY:
        KillTimer(window, kTodayTimer);
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete state;
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint(window, *state);
        return 0;
    case WM_SIZE:
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_TIMER:
        if (wParam == kTodayTimer && TodayInPage(state->page) != state->markedToday)
            InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
        Click(window, *state, {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_KEYDOWN:
        if (KeyDown(window, *state, wParam))
            return 0;
        break;
    case WM_MOUSEWHEEL:
        Wheel(window, *state, GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case LMV_SETMONTH:
        return ShowMonth(window, *state, static_cast<int>(wParam), static_cast<int>(lParam)) ? TRUE : FALSE;
    case LMV_GETMONTH:
        return MAKELONG(state->page.month, state->page.year);
    case LMV_GETDAYTEXT:
        return CopyDayText(*state, wParam, lParam);
    case LMV_GETTODAY:
        return TodayInPage(state->page);
    case LMV_GETPARTRECT:
        return CopyPartRect(window, *state, wParam, lParam);
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

}  // namespace tvdesk

bool RegisterLunarMonthView(HINSTANCE instance)
{
    WNDCLASSW wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = tvdesk::LunarMonthViewProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kLunarMonthViewClass;
    return RegisterClassW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND CreateLunarMonthView(HWND parent, int id, int x, int y, int width, int height)
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    return CreateWindowExW(0, kLunarMonthViewClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, x, y, width,
                           height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                           nullptr);
}
