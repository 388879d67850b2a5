#include "lunar_month_geometry.h"

#include "display_scale.h"
#include "month_view_metrics.h"

namespace tvdesk {

namespace {

const int kButtonWidth = 24;
const int kTodayWidth = 40;
const int kButtonMargin = 3;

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
    const int titleHeight = ScaleForDpi(kMonthTitleHeight, dpi);
    const int headerHeight = ScaleForDpi(kMonthHeaderHeight, dpi);
    const int buttonWidth = ScaleForDpi(kButtonWidth, dpi);
    const int todayWidth = ScaleForDpi(kTodayWidth, dpi);
    const int buttonMargin = ScaleForDpi(kButtonMargin, dpi);
    LunarMonthGeometry g;
    g.weeks = weeks > 0 ? weeks : 1;
    g.title = {0, 0, width, titleHeight};
    const int buttonTop = buttonMargin;
    const int buttonBottom = titleHeight - buttonMargin;
    g.previous = {buttonMargin, buttonTop, buttonMargin + buttonWidth, buttonBottom};
    g.next = {width - buttonMargin - buttonWidth, buttonTop, width - buttonMargin, buttonBottom};
    g.today = {g.next.left - buttonMargin - todayWidth, buttonTop, g.next.left - buttonMargin,
               buttonBottom};
    g.header = {0, titleHeight, width, titleHeight + headerHeight};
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

RECT DayMarkRect(const RECT &cell, int dpi)
{
    // Clear of the grid line, the today frame (2 pixels) and the selection
    // frame (the 4th pixel from the top), which keep their widths at every scale.
    const int inset = 4;
    const int em = ScaleForDpi(kCellMarkPixels, dpi);
    return {cell.right - inset - em, cell.top + inset, cell.right - inset, cell.top + inset + em};
}

}  // namespace tvdesk
