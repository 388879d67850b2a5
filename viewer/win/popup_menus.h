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

// What an item for a favourite offers for a channel of the user's list.
enum class FavouriteOffer {
    None,   // no channel of the list: "加入收藏", disabled
    Add,    // "加入收藏"
    Clear,  // "取消收藏"
    Full,   // every button carries a favourite already: "加入收藏（已满 14 个）", disabled
};
// The items "附加功能" has while a list of the user's is loaded.
struct ExtraListItems {
    bool listed = false;  // false: none of them, the menu as without a list
    FavouriteOffer favourite = FavouriteOffer::None;  // for the current channel
};
// Puts the list's items at the end of "附加功能" as `items` says (a
// separator, "全部频道", the favourite item), in place of those it had;
// the caller skins the menu again.
void SetExtraListItems(HMENU menu, const ExtraListItems &items);
// The menu of a row of the channel list window: "播放" and the favourite
// item; plain, as the window's controls are.
HMENU BuildRowMenu(FavouriteOffer favourite);
// Pops `menu` up as a menu of `window` for an element: at the mouse pointer
// when the pointer is on the element (it was clicked), else at the element's
// lower left corner (it was pressed from the keyboard). A chosen entry
// arrives as WM_COMMAND, a dismissed menu does nothing.
void PopUpForElement(HWND window, HMENU menu, HWND element);

}  // namespace tvdesk
