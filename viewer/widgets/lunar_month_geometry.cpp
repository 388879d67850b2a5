#include "lunar_month_geometry.h"

#include "display_scale.h"

namespace tvdesk {

namespace {

// At 100 %.
const int kTitleHeight96 = 26;
const int kHeaderHeight96 = 18;
const int kButtonWidth96 = 24;
const int kTodayWidth96 = 40;
const int kButtonMargin96 = 3;

int ColumnEdge(const RECT &grid, int column)
{
    return grid.left + MulDiv(grid.right - grid.left, column, 7);
}

int RowEdge(const RECT &grid, int row, int weeks)
{
    return grid.top + MulDiv(grid.bottom - grid.top, row, weeks);
}

}  // namespace

LunarMonthGeometry ComputeLunarMonthGeometry(int width, int height, int weeks, int dpi)
{
    const int kTitleHeight = ScaleForDpi(kTitleHeight96, dpi);
    const int kHeaderHeight = ScaleForDpi(kHeaderHeight96, dpi);
    const int kButtonWidth = ScaleForDpi(kButtonWidth96, dpi);
    const int kTodayWidth = ScaleForDpi(kTodayWidth96, dpi);
    const int kButtonMargin = ScaleForDpi(kButtonMargin96, dpi);
    LunarMonthGeometry g;
    g.weeks = weeks > 0 ? weeks : 1;
    g.title = {0, 0, width, kTitleHeight};
    const int buttonTop = kButtonMargin;
    const int buttonBottom = kTitleHeight - kButtonMargin;
    g.previous = {kButtonMargin, buttonTop, kButtonMargin + kButtonWidth, buttonBottom};
    g.next = {width - kButtonMargin - kButtonWidth, buttonTop, width - kButtonMargin, buttonBottom};
    g.today = {g.next.left - kButtonMargin - kTodayWidth, buttonTop, g.next.left - kButtonMargin,
               buttonBottom};
    g.header = {0, kTitleHeight, width, kTitleHeight + kHeaderHeight};
    g.grid = {0, g.header.bottom, width, height > g.header.bottom ? height : g.header.bottom};
    return g;
}

RECT CellRect(const LunarMonthGeometry &geometry, int column, int row)
{
    return {ColumnEdge(geometry.grid, column), RowEdge(geometry.grid, row, geometry.weeks),
            ColumnEdge(geometry.grid, column + 1), RowEdge(geometry.grid, row + 1, geometry.weeks)};
}

RECT DayCellRect(const LunarMonthGeometry &geometry, int firstColumn, int day)
{
    const int position = firstColumn + day - 1;
    return CellRect(geometry, position % 7, position / 7);
}

}  // namespace tvdesk
