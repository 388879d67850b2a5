// The menu skin: pop-up menus drawn in the window's own colours and font
// (宋体, 12 pixels): white items with a pale pink strip on the left, the
// selected item filled light pink inside a pink frame, pink separators.
// The items keep their texts, so GetMenuStringW still reads them, and each
// item's data begins with an MSAAMENUINFO holding its text, so that screen
// readers read the owner-drawn items as they read plain ones.
#pragma once

#include <windows.h>

// Makes every item of `menu` and of its sub-menus owner-drawn by the skin.
// The skin uses the items' item data and the menus' menu data for itself.
void ApplyMenuSkin(HMENU menu);
// Gives the items of `menu` and of its sub-menus back to the system to draw,
// as plain items with their texts (while high contrast is on), and frees the
// skin's item data: call it before a skinned menu is destroyed.
void RemoveMenuSkin(HMENU menu);

// Answers WM_MEASUREITEM and WM_DRAWITEM for skinned menu items; call it
// first from the window procedure of the menu's owner. Returns true, with
// *result set, when the message was one of them.
bool HandleMenuSkinMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result);

// Marks a chosen control outside the menus (the current channel's button)
// in the skin's colours: the selection frame, two pixels wide at 100 % and
// as much wider as the scale `dpi` is, just inside `area`; in the system's
// highlight colour while high contrast is on.
void DrawSkinMark(HDC dc, const RECT &area, int dpi = 96, bool highContrast = false);
