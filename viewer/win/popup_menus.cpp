#include "popup_menus.h"

#include <algorithm>
#include <string>
#include <vector>

#include "channel_table.h"
#include "element_ids.h"
#include "menu_skin.h"
#include "wide_text.h"

namespace tvdesk {

namespace {

// The regional menu in columns of this many entries (31 in three columns),
// short enough for a small screen.
constexpr std::size_t kRegionalMenuRows = 11;
// A group of the user's list in columns of this many.
constexpr std::size_t kListMenuRows = 20;

struct ExtraEntry {
    int id;
    const wchar_t *caption;
};

// The three of old keep their places: the keys that walk the menu find them
// where they always were.
constexpr ExtraEntry kExtraEntries[] = {
    {kExtraClose, L"关闭"},
    {kExtraMinimize, L"最小化"},
    {kExtraContact, L"联系作者"},
    {kExtraChannelList, L"频道列表…"},
};

struct FavouriteCaption {
    FavouriteOffer offer;
    const wchar_t *caption;
    bool enabled;
};

constexpr FavouriteCaption kFavouriteCaptions[] = {
    {FavouriteOffer::None, L"加入收藏", false},
    {FavouriteOffer::Add, L"加入收藏", true},
    {FavouriteOffer::Clear, L"取消收藏", true},
    {FavouriteOffer::Full, L"加入收藏（已满 14 个）", false},
};
static_assert(kButtonChannelCount == 14, "the full favourite item names the number of buttons");

constexpr wchar_t kAllChannelsCaption[] = L"全部频道\tCtrl+F";
constexpr wchar_t kPlayRowCaption[] = L"播放\tEnter";
constexpr wchar_t kRowFavouriteKey[] = L"\tCtrl+D";

void AppendFavouriteItem(HMENU menu, int id, FavouriteOffer offer, const wchar_t *key)
{
    for (const FavouriteCaption &caption : kFavouriteCaptions)
        if (caption.offer == offer) {
            AppendMenuW(menu, MF_STRING | (caption.enabled ? MF_ENABLED : MF_GRAYED), id,
                        (std::wstring(caption.caption) + key).c_str());
            return;
        }
}

}  // namespace

HMENU BuildRegionalMenu()
{
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return nullptr;
    for (std::size_t i = 0; i < kRegionalChannelCount; ++i) {
        const UINT column = i > 0 && i % kRegionalMenuRows == 0 ? MF_MENUBARBREAK : 0;
        AppendMenuW(menu, MF_STRING | column, kRegionalMenuFirst + i, win32::Utf8ToWide(kRegionalChannels[i].caption).c_str());
    }
    ApplyMenuSkin(menu);
    return menu;
}

HMENU BuildListMenu(const ChannelList &list)
{
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return nullptr;
    struct Group {
        const std::string *name;
        HMENU menu;
        std::size_t items;
    };
    std::vector<Group> groups;
    std::vector<std::size_t> ungrouped;
    const std::size_t count = std::min(list.channels.size(), static_cast<std::size_t>(kMostListMenuChannels));
    for (std::size_t i = 0; i < count; ++i) {
        const Channel &channel = list.channels[i];
        if (channel.group.empty()) {
            ungrouped.push_back(i);
            continue;
        }
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group &g) { return *g.name == channel.group; });
        if (group == groups.end()) {
            HMENU sub = CreatePopupMenu();
            if (!sub || !AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub),
                                     win32::Utf8ToWide(channel.group).c_str())) {
                if (sub)
                    DestroyMenu(sub);
                continue;
            }
            group = groups.insert(groups.end(), Group{&channel.group, sub, 0});
        }
        const UINT column = group->items > 0 && group->items % kListMenuRows == 0 ? MF_MENUBARBREAK : 0;
        AppendMenuW(group->menu, MF_STRING | column, kListMenuFirst + i, win32::Utf8ToWide(channel.name).c_str());
        ++group->items;
    }
    std::size_t items = groups.size();
    for (std::size_t i : ungrouped) {
        const UINT column = items > 0 && items % kListMenuRows == 0 ? MF_MENUBARBREAK : 0;
        AppendMenuW(menu, MF_STRING | column, kListMenuFirst + i, win32::Utf8ToWide(list.channels[i].name).c_str());
        ++items;
    }
    ApplyMenuSkin(menu);
    return menu;
}

HMENU BuildExtraMenu()
{
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return nullptr;
    for (const ExtraEntry &entry : kExtraEntries)
        AppendMenuW(menu, MF_STRING, entry.id, entry.caption);
    ApplyMenuSkin(menu);
    return menu;
}

void SetExtraListItems(HMENU menu, const ExtraListItems &items)
{
    for (int id : {kExtraListSeparator, kExtraAllChannels, kExtraFavourite})
        DeleteMenu(menu, id, MF_BYCOMMAND);
    if (!items.listed)
        return;
    // A separator found again by its id.
    MENUITEMINFOW separator = {};
    separator.cbSize = sizeof(separator);
    separator.fMask = MIIM_FTYPE | MIIM_ID;
    separator.fType = MFT_SEPARATOR;
    separator.wID = kExtraListSeparator;
    InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &separator);
    AppendMenuW(menu, MF_STRING, kExtraAllChannels, kAllChannelsCaption);
    AppendFavouriteItem(menu, kExtraFavourite, items.favourite, L"");
}

HMENU BuildRowMenu(FavouriteOffer favourite)
{
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return nullptr;
    AppendMenuW(menu, MF_STRING, kListRowPlay, kPlayRowCaption);
    AppendFavouriteItem(menu, kListRowFavourite, favourite, kRowFavouriteKey);
    return menu;
}

namespace {

void PopUpAt(HWND window, HMENU menu, POINT at)
{
    // The menu closes when the user clicks elsewhere only if its owner is
    // the foreground window.
    SetForegroundWindow(window);
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, at.x, at.y, 0, window, nullptr);
    PostMessageW(window, WM_NULL, 0, 0);
}

}  // namespace

void PopUpForElement(HWND window, HMENU menu, HWND element)
{
    POINT mouse;
    RECT place;
    if (!menu || !GetCursorPos(&mouse) || !GetWindowRect(element, &place))
        return;
    if (PtInRect(&place, mouse)) {
        PopUpAt(window, menu, mouse);
        return;
    }
    PopUpAt(window, menu, {place.left, place.bottom});
}

}  // namespace tvdesk
