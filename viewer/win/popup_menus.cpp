#include "popup_menus.h"

#include "channel_table.h"
#include "element_ids.h"
#include "menu_skin.h"
#include "wide_text.h"

namespace tvdesk {

namespace {

// The regional menu in columns of this many entries (31 in three columns),
// short enough for a small screen.
constexpr std::size_t kRegionalMenuRows = 11;

struct ExtraEntry {
    int id;
    const wchar_t *caption;
};

constexpr ExtraEntry kExtraEntries[] = {
    {kExtraClose, L"关闭"},
    {kExtraMinimize, L"最小化"},
    {kExtraContact, L"联系作者"},
};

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
