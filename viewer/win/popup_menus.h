// The two pop-up menus, "地方卫视" and "附加功能", drawn by the menu skin and
// popped up at the mouse position, or at their element when opened from the
// keyboard.
#pragma once

#include <windows.h>

#include "channel_list.h"

namespace tvdesk {

// The regional channels in table order, ids from kRegionalMenuFirst, in
// three columns; the current one carries a check (channel_mark.h).
HMENU BuildRegionalMenu();
// The user's list by group, a submenu per group in the order of each
// group's first channel, the channels without a group after them; ids from
// kListMenuFirst, at most kMostListMenuChannels; long groups in columns.
HMENU BuildListMenu(const ChannelList &list);
// "频道列表…", "关闭", "最小化", "联系作者".
HMENU BuildExtraMenu();
// Pops `menu` up as a menu of `window` for an element: at the mouse pointer
// when the pointer is on the element (it was clicked), else at the element's
// lower left corner (it was pressed from the keyboard). A chosen entry
// arrives as WM_COMMAND, a dismissed menu does nothing.
void PopUpForElement(HWND window, HMENU menu, HWND element);

}  // namespace tvdesk
