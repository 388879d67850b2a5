// The lunar month view's sizes at 96 dpi that decide how many lines a day
// cell holds: the painting and the calendar tool's "cells" share them.
#pragma once

namespace tvdesk {

inline constexpr int kMonthViewHeight = 262;  // as the main window lays the view out
inline constexpr int kMonthTitleHeight = 26;
inline constexpr int kMonthHeaderHeight = 18;
inline constexpr int kCellNumberPixels = 14;  // em heights of the cell fonts
inline constexpr int kCellLinePixels = 12;
inline constexpr int kCellMarkPixels = 10;  // the 休 or 班 in a cell's corner

}  // namespace tvdesk
