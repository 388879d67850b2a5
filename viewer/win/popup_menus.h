// The two pop-up menus, "地方卫视" and "附加功能", drawn by the menu skin and
// popped up at the mouse position.
#pragma once

#include <windows.h>

namespace tvdesk {

// The regional channels in table order, ids from kRegionalMenuFirst.
HMENU BuildRegionalMenu();
// "关闭", "最小化", "联系作者".
HMENU BuildExtraMenu();
// Pops `menu` up at the mouse position as a menu of `window`; a chosen
// entry arrives as WM_COMMAND, a dismissed menu does nothing.
void PopUpAtMouse(HWND window, HMENU menu);

}  // namespace tvdesk
