#include "lunar_month_paint.h"

#include <cstddef>
#include <string>
#include <vector>

#include "cjk_font.h"
#include "display_scale.h"
#include "day_cell_layout.h"
#include "month_view_metrics.h"
#include "wide_text.h"

namespace tvdesk {

namespace {

// What each colour of the calendar is for.
enum Colour : int {
    kBackground, kTitleBar, kTitleText, kButtonFace, kHeaderBar, kHeaderText, kGridLine, kNumberText,
    kWeekendText, kLunarText, kLunarMonthText, kFestivalText, kTermText, kSeasonText, kWorkdayMark,
    kSelectionFrame, kTodayFill, kTodayFrame, kSelectedFill, kSelectedText, kColourCount
};

// The calendar's own colours, pinks to match the menu skin; and the
// system's colour for each in high contrast: text on the window colour,
// the selected day in the highlight colours.
struct ColourChoice {
    COLORREF own;
    int system;  // a COLOR_ index
};

constexpr ColourChoice kColours[kColourCount] = {
    {RGB(0xFF, 0xFF, 0xFF), COLOR_WINDOW},        // background
    {RGB(0xFF, 0x80, 0xC0), COLOR_WINDOW},        // title bar
    {RGB(0xFF, 0xFF, 0xFF), COLOR_WINDOWTEXT},    // title text
    {RGB(0xF0, 0x5C, 0xA8), COLOR_BTNFACE},       // button face
    {RGB(0xFF, 0xEC, 0xF5), COLOR_WINDOW},        // header bar
    {RGB(0x90, 0x30, 0x60), COLOR_WINDOWTEXT},    // header text
    {RGB(0xFF, 0xC1, 0xDA), COLOR_WINDOWTEXT},    // grid line
    {RGB(0x30, 0x30, 0x30), COLOR_WINDOWTEXT},    // number text
    {RGB(0xD8, 0x00, 0x50), COLOR_WINDOWTEXT},    // weekend text
    {RGB(0x70, 0x70, 0x70), COLOR_WINDOWTEXT},    // lunar text
    {RGB(0xB0, 0x00, 0x60), COLOR_WINDOWTEXT},    // lunar month text
    {RGB(0xE0, 0x00, 0x00), COLOR_WINDOWTEXT},    // festival text
    {RGB(0x00, 0x80, 0x40), COLOR_WINDOWTEXT},    // term text
    {RGB(0x20, 0x60, 0xB0), COLOR_WINDOWTEXT},    // season text
    {RGB(0x68, 0x78, 0x90), COLOR_WINDOWTEXT},    // 班, a quiet bluish grey (休 is in the festival colour)
    {RGB(0x90, 0x30, 0x60), COLOR_HIGHLIGHT},     // selection frame
    {RGB(0xFF, 0xEC, 0xF5), COLOR_WINDOW},        // today fill
    {RGB(0xFF, 0x00, 0x80), COLOR_WINDOWTEXT},    // today frame
    {RGB(0xFF, 0xFF, 0xFF), COLOR_HIGHLIGHT},     // selected day's fill (high contrast only)
    {RGB(0x30, 0x30, 0x30), COLOR_HIGHLIGHTTEXT}, // selected day's text (high contrast only)
};

// The colour a part is drawn in, for the drawing `fonts` are made for.
COLORREF ColourOf(Colour colour, const LunarMonthFonts &fonts)
{
    return fonts.highContrast ? GetSysColor(kColours[colour].system) : kColours[colour].own;
}

const wchar_t *const kWeekdayNames[7] = {L"\x65E5", L"\x4E00", L"\x4E8C", L"\x4E09",
                                         L"\x56DB", L"\x4E94", L"\x516D"};  // 日 一 二 三 四 五 六
const wchar_t kTodayCaption[] = L"\x4ECA\x5929";  // 今天

struct CellMarks {
    bool weekend;
    bool today;
    bool selected;
};

void FillRectColour(HDC dc, const RECT &rect, COLORREF colour)
{
    win32::Brush brush(CreateSolidBrush(colour));
    FillRect(dc, &rect, brush.get());
}

void FrameRectColour(HDC dc, const RECT &rect, COLORREF colour, int thickness)
{
    win32::Brush brush(CreateSolidBrush(colour));
    for (int i = 0; i < thickness; ++i) {
        RECT r = {rect.left + i, rect.top + i, rect.right - i, rect.bottom - i};
        FrameRect(dc, &r, brush.get());
    }
}

void DrawLine(HDC dc, const RECT &rect, const std::wstring &text, HFONT font, COLORREF colour)
{
    win32::Selection selected(dc, font);
    SetTextColor(dc, colour);
    RECT r = rect;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

TEXTMETRICW Metrics(HDC dc, HFONT font)
{
    win32::Selection selected(dc, font);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    return metrics;
}

void DrawTriangleButton(HDC dc, const RECT &button, bool pointsLeft, const LunarMonthFonts &fonts)
{
    const int dpi = fonts.dpi;
    FillRectColour(dc, button, ColourOf(kButtonFace, fonts));
    const int cx = (button.left + button.right) / 2;
    const int cy = (button.top + button.bottom) / 2;
    const int half = ScaleForDpi(5, dpi);
    const int reach = ScaleForDpi(3, dpi);
    POINT points[3];
    if (pointsLeft) {
        points[0] = {cx - reach, cy};
        points[1] = {cx + reach, cy - half};
        points[2] = {cx + reach, cy + half};
    } else {
        points[0] = {cx + reach, cy};
        points[1] = {cx - reach, cy - half};
        points[2] = {cx - reach, cy + half};
    }
    win32::Brush brush(CreateSolidBrush(ColourOf(kTitleText, fonts)));
    win32::Pen pen(CreatePen(PS_SOLID, 1, ColourOf(kTitleText, fonts)));
    win32::Selection brushSelected(dc, brush.get());
    win32::Selection penSelected(dc, pen.get());
    Polygon(dc, points, 3);
}

void PaintTitle(HDC dc, const LunarMonthGeometry &g, const MonthPage &page, const LunarMonthFonts &fonts)
{
    FillRectColour(dc, g.title, ColourOf(kTitleBar, fonts));
    DrawTriangleButton(dc, g.previous, true, fonts);
    DrawTriangleButton(dc, g.next, false, fonts);
    FillRectColour(dc, g.today, ColourOf(kButtonFace, fonts));
    DrawLine(dc, g.today, kTodayCaption, fonts.header.get(), ColourOf(kTitleText, fonts));
    RECT text = {g.previous.right, g.title.top, g.today.left, g.title.bottom};
    DrawLine(dc, text, page.title, fonts.title.get(), ColourOf(kTitleText, fonts));
}

void PaintHeader(HDC dc, const LunarMonthGeometry &g, const LunarMonthFonts &fonts)
{
    FillRectColour(dc, g.header, ColourOf(kHeaderBar, fonts));
    for (int column = 0; column < 7; ++column) {
        const RECT cell = CellRect(g, column, 0);
        const RECT r = {cell.left, g.header.top, cell.right, g.header.bottom};
        const bool weekend = column == 0 || column == 6;
        DrawLine(dc, r, kWeekdayNames[column], fonts.header.get(),
                 ColourOf(weekend ? kWeekendText : kHeaderText, fonts));
    }
}

void PaintGridLines(HDC dc, const LunarMonthGeometry &g, const LunarMonthFonts &fonts)
{
    for (int row = 1; row < g.weeks; ++row) {
        const RECT cell = CellRect(g, 0, row);
        FillRectColour(dc, {g.grid.left, cell.top, g.grid.right, cell.top + 1}, ColourOf(kGridLine, fonts));
    }
    for (int column = 1; column < 7; ++column) {
        const RECT cell = CellRect(g, column, 0);
        FillRectColour(dc, {cell.left, g.grid.top, cell.left + 1, g.grid.bottom}, ColourOf(kGridLine, fonts));
    }
    FillRectColour(dc, {g.grid.left, g.grid.bottom - 1, g.grid.right, g.grid.bottom}, ColourOf(kGridLine, fonts));
}

COLORREF LineColour(CellLineKind kind, const LunarMonthFonts &fonts)
{
    switch (kind) {
    case CellLineKind::LunarMonth: return ColourOf(kLunarMonthText, fonts);
    case CellLineKind::Festival:
    case CellLineKind::Holiday:
    case CellLineKind::LunarFestival: return ColourOf(kFestivalText, fonts);
    case CellLineKind::Term: return ColourOf(kTermText, fonts);
    case CellLineKind::Season: return ColourOf(kSeasonText, fonts);
    case CellLineKind::Lunar: break;
    }
    return ColourOf(kLunarText, fonts);
}

// The font of the cell lines at `em` pixels: the view's own, or a smaller
// one made once for the paint when the lines need it.
HFONT LineFont(const LunarMonthFonts &fonts, int em, int fontEm, win32::Font &smaller, int &smallerEm)
{
    if (em == fontEm)
        return fonts.lunar.get();
    if (smallerEm != em) {
        smaller = CreateCjkFont(em, FW_NORMAL);
        smallerEm = em;
    }
    return smaller.get() ? smaller.get() : fonts.lunar.get();
}

// The 休 or 班 of a day the holiday notices name, in the cell's top right
// corner: beside the centred number and above the lines below it.
void PaintMark(HDC dc, const RECT &cell, OfficialDayKind kind, bool highlighted, const LunarMonthFonts &fonts)
{
    if (kind == OfficialDayKind::None)
        return;
    const RECT em = DayMarkRect(cell, fonts.dpi);
    const TEXTMETRICW metrics = Metrics(dc, fonts.mark.get());
    // The internal leading above a Chinese glyph is blank, as for the lines.
    RECT r = {em.left - metrics.tmAveCharWidth, em.top - metrics.tmInternalLeading, em.right,
              em.top - metrics.tmInternalLeading + metrics.tmHeight};
    const std::wstring text = win32::Utf8ToWide(OfficialDayMark(kind));
    win32::Selection selected(dc, fonts.mark.get());
    SetTextColor(dc, highlighted                        ? ColourOf(kSelectedText, fonts)
                     : kind == OfficialDayKind::Rest ? ColourOf(kFestivalText, fonts)
                                                      : ColourOf(kWorkdayMark, fonts));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_RIGHT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

// The number, then as many of the cell's lines as it has room for
// (LayOutDayCell), centred as one block and kept inside the cell; the
// holiday notices' mark in its corner.
void PaintCell(HDC dc, const RECT &cell, const DayCell &day, const CellMarks &marks, const LunarMonthFonts &fonts,
               win32::Font &smaller, int &smallerEm)
{
    if (marks.today) {
        RECT inner = {cell.left + 1, cell.top + 1, cell.right, cell.bottom};
        FillRectColour(dc, inner, ColourOf(kTodayFill, fonts));
        FrameRectColour(dc, inner, ColourOf(kTodayFrame, fonts), 2);
    }
    if (marks.selected && fonts.highContrast) {
        const RECT inner = {cell.left + 1, cell.top + 1, cell.right, cell.bottom};
        FillRectColour(dc, inner, ColourOf(kSelectedFill, fonts));
    } else if (marks.selected) {
        RECT inner = {cell.left + 3, cell.top + 3, cell.right - 2, cell.bottom - 2};
        FrameRectColour(dc, inner, ColourOf(kSelectionFrame, fonts), 1);
    }
    // The selected day's texts in high contrast stand on the highlight.
    const bool highlighted = marks.selected && fonts.highContrast;
    // Lines follow each other at the em height: the internal leading above
    // a Chinese line is blank. The room then depends on the font sizes
    // alone, as the calendar tool counts it.
    const TEXTMETRICW number = Metrics(dc, fonts.number.get());
    const TEXTMETRICW small = Metrics(dc, fonts.lunar.get());
    const int lineEm = small.tmHeight - small.tmInternalLeading;
    const DayCellLayout layout =
        LayOutDayCell(day.lines, cell.top, cell.bottom, number.tmHeight - number.tmInternalLeading, lineEm);
    HFONT lineFont = LineFont(fonts, layout.lineHeight, lineEm, smaller, smallerEm);
    const TEXTMETRICW line = Metrics(dc, lineFont);

    // Whatever a face's descent, nothing leaves the cell.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, cell.left + 1, cell.top + 1, cell.right, cell.bottom - 1);
    const RECT numberRect = {cell.left + 2, layout.numberTop - number.tmInternalLeading, cell.right - 2,
                             layout.numberTop + number.tmHeight - number.tmInternalLeading};
    DrawLine(dc, numberRect, day.number, fonts.number.get(), highlighted    ? ColourOf(kSelectedText, fonts)
                                     : marks.weekend ? ColourOf(kWeekendText, fonts)
                                                     : ColourOf(kNumberText, fonts));
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const int top = layout.lineTops[i];
        const RECT lineRect = {cell.left + 2, top - line.tmInternalLeading, cell.right - 2,
                               top + line.tmHeight - line.tmInternalLeading};
        DrawLine(dc, lineRect, win32::Utf8ToWide(layout.lines[i].text), lineFont,
                 highlighted ? ColourOf(kSelectedText, fonts) : LineColour(layout.lines[i].kind, fonts));
    }
    PaintMark(dc, cell, day.mark, highlighted, fonts);
    RestoreDC(dc, saved);
}

}  // namespace

LunarMonthFonts CreateLunarMonthFonts(int dpi, bool highContrast)
{
    LunarMonthFonts fonts;
    fonts.title = CreateCjkFont(ScaleForDpi(14, dpi), FW_BOLD);
    fonts.header = CreateCjkFont(ScaleForDpi(12, dpi), FW_NORMAL);
    fonts.number = CreateCjkFont(ScaleForDpi(kCellNumberPixels, dpi), FW_BOLD);
    fonts.lunar = CreateCjkFont(ScaleForDpi(kCellLinePixels, dpi), FW_NORMAL);
    fonts.mark = CreateCjkFont(ScaleForDpi(kCellMarkPixels, dpi), FW_NORMAL);
    fonts.dpi = dpi;
    fonts.highContrast = highContrast;
    return fonts;
}

void PaintLunarMonth(HDC dc, const RECT &client, const LunarMonthGeometry &geometry,
                     const MonthPage &page, const MonthMarks &marks, const LunarMonthFonts &fonts)
{
    FillRectColour(dc, client, ColourOf(kBackground, fonts));
    SetBkMode(dc, TRANSPARENT);
    PaintTitle(dc, geometry, page, fonts);
    PaintHeader(dc, geometry, fonts);
    PaintGridLines(dc, geometry, fonts);
    win32::Font smaller;
    int smallerEm = 0;
    for (const DayCell &day : page.days) {
        const int column = (page.firstColumn + day.day - 1) % 7;
        const RECT cell = DayCellRect(geometry, page.firstColumn, day.day);
        const CellMarks cellMarks = {column == 0 || column == 6, day.day == marks.today,
                                     day.day == marks.selected};
        PaintCell(dc, cell, day, cellMarks, fonts, smaller, smallerEm);
    }
}

}  // namespace tvdesk
