/*
 * Turns pop-up menus into owner-drawn ones and answers the measure and draw messages that follow.
 * Applying the skin marks a menu, gives each item a record of its own and descends into the
 * sub-menus; removing it clears marks and item data and frees the records. A measure message leads
 * to its menu through the item's record, a draw message names the menu itself, and both then look
 * the item up by identifier and read its current text. The records sit in one map without a lock,
 * so skinning, measuring and unskinning belong on one thread.
 */
#include "menu_skin.h"

#include <oleacc.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cjk_font.h"
#include "display_scale.h"
#include "gdi_objects.h"

namespace tvdesk {

namespace {

// Marks a menu as skinned (its menu data).
const ULONG_PTR kSkinMark = 0x534B494E;  // "SKIN"

// A skinned item's item data. Screen readers find an owner-drawn item's
// text through the MSAAMENUINFO it begins with; the skin finds the menu
// that holds it, which WM_MEASUREITEM does not name.
struct SkinItemData {
    MSAAMENUINFO msaa;
    HMENU menu;
    // Owns the characters msaa.pszWText points at, so it must not change once that pointer is set.
    // It is a copy made when the skin is applied, while measuring and drawing read the menu
    // itself: after an item's text changes, the skin must be applied again for this copy to
    // follow.
    std::wstring text;
};

// The item data of every skinned menu, by menu: the skin trusts an item's
// data only when it made it, and frees it when the skin comes off.
using SkinItems = std::map<HMENU, std::vector<std::unique_ptr<SkinItemData>>>;

SkinItems &AllSkinItems()
{
    static SkinItems items;
    return items;
}

// Compares addresses only and does not read through `data`, so another owner's item data gives
// null.
const SkinItemData *SkinItemOf(ULONG_PTR data)
{
    for (const auto &menu : AllSkinItems())
        for (const auto &item : menu.second)
            if (reinterpret_cast<ULONG_PTR>(item.get()) == data)
                return item.get();
    return nullptr;
}

// Item data for an item of `menu` with the text it shows.
ULONG_PTR NewSkinItem(HMENU menu, std::wstring text)
{
    auto item = std::make_unique<SkinItemData>();
    item->menu = menu;
    item->text = std::move(text);
    item->msaa.dwMSAASignature = MSAA_MENU_SIG;
    item->msaa.cchWText = static_cast<DWORD>(item->text.size());
    // Taken only after the text is in its final place, since moving a short string can move its
    // characters. The record keeps its heap address when the vector grows, so the pointer holds
    // until the record is freed. For an empty text it points at the terminator.
    item->msaa.pszWText = &item->text[0];
    const ULONG_PTR data = reinterpret_cast<ULONG_PTR>(item.get());
    AllSkinItems()[menu].push_back(std::move(item));
    return data;
}

// Asks the menu twice, for the length and then for the characters; an item without text, such as a
// separator, or a failed read gives an empty text.
std::wstring ItemText(HMENU menu, int position)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info) || info.cch == 0)
        return std::wstring();
    std::wstring text(info.cch + 1, L'\0');
    info.dwTypeData = &text[0];
    // Going in, cch counts the terminator; coming back, it does not: "Open" reports 4, is read
    // into room for 5 and returns 4.
    info.cch += 1;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info))
        return std::wstring();
    text.resize(info.cch);
    return text;
}

const COLORREF kItemBackground = RGB(0xFF, 0xFF, 0xFF);
const COLORREF kSelectionFrame = RGB(0xFF, 0x80, 0xC0);
const COLORREF kStripBackground = RGB(0xFF, 0xEC, 0xF5);
const COLORREF kSelectionFill = RGB(0xFF, 0xC1, 0xDA);
const COLORREF kText = RGB(0x00, 0x00, 0x00);
const COLORREF kGrayText = RGB(0xA0, 0xA0, 0xA0);

// These lengths are pixels at 100 %; Px scales them where they are used.
const int kFontHeight = 12;
const int kStripWidth = 22;
const int kTextGap = 6;
const int kAcceleratorGap = 20;
const int kRightPadding = 12;
const int kMinItemHeight = 22;
const int kSeparatorHeight = 7;

struct SkinnedItem {
    bool separator;
    std::wstring label;        // before the tab
    std::wstring accelerator;  // after the tab
};

bool IsSkinned(HMENU menu)
{
    if (!menu || !IsMenu(menu))
        return false;
    MENUINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = MIM_MENUDATA;
    return GetMenuInfo(menu, &info) && info.dwMenuData == kSkinMark;
}

// The skinned item of `menu` with identifier `id` (a sub-menu item's
// identifier is its sub-menu handle).
bool FindItem(HMENU menu, UINT id, SkinnedItem *item)
{
    // A failed count is -1, so the loop does not run and nothing is found.
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STRING;
        // The first owner-drawn match wins, so skinned items that are not separators need distinct
        // identifiers within their menu.
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info) || info.wID != id ||
            !(info.fType & MFT_OWNERDRAW))
            continue;
        item->separator = (info.fType & MFT_SEPARATOR) != 0;
        std::wstring text;
        if (!item->separator && info.cch > 0) {
            text.resize(info.cch + 1);
            info.dwTypeData = &text[0];
            info.cch += 1;
            info.fMask = MIIM_STRING;
            if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info))
                return false;
            text.resize(info.cch);
        }
        // "Open\tCtrl+O" has its tab at 4 and splits into "Open" and "Ctrl+O". Without a tab,
        // substr takes the whole text as the label.
        const size_t tab = text.find(L'\t');
        item->label = text.substr(0, tab);
        item->accelerator = tab == std::wstring::npos ? std::wstring() : text.substr(tab + 1);
        return true;
    }
    return false;
}

// The flags must treat "&" as the later drawing does: by default it marks the underlined letter
// and takes no room, with DT_NOPREFIX it is measured as a character.
SIZE TextSize(HDC dc, const std::wstring &text, UINT flags)
{
    RECT r = {0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, flags | DT_CALCRECT);
    return {r.right - r.left, r.bottom - r.top};
}

// A length of the skin at 100 %, at the owner's scale.
int Px(int length, int dpi)
{
    return ScaleForDpi(length, dpi);
}

void Measure(MEASUREITEMSTRUCT *measure, int dpi)
{
    const SkinItemData *data = SkinItemOf(measure->itemData);
    if (!data)
        return;
    HMENU menu = data->menu;
    SkinnedItem item;
    if (!FindItem(menu, measure->itemID, &item))
        return;
    if (item.separator) {
        measure->itemWidth = Px(kStripWidth, dpi);
        measure->itemHeight = Px(kSeparatorHeight, dpi);
        return;
    }
    win32::WindowDc screen(nullptr);
    win32::Font font = CreateCjkFont(Px(kFontHeight, dpi), FW_NORMAL);
    win32::Selection selected(screen.get(), font.get());
    const SIZE label = TextSize(screen.get(), item.label, DT_SINGLELINE);
    // The sum mirrors the text rectangle in Draw. At 100 %, a label 50 wide with an accelerator 40
    // wide needs 22 + 6 + 50 + 12 + 20 + 40 = 150, which leaves 110 between the gap and the right
    // padding: both texts and the 20 between them.
    int width = Px(kStripWidth, dpi) + Px(kTextGap, dpi) + label.cx + Px(kRightPadding, dpi);
    if (!item.accelerator.empty())
        width += Px(kAcceleratorGap, dpi) +
                 TextSize(screen.get(), item.accelerator, DT_SINGLELINE | DT_NOPREFIX).cx;
    measure->itemWidth = static_cast<UINT>(width);
    // At 100 %, a label 12 high gives 20 and is raised to the minimum of 22; one 16 high gives 24
    // and keeps it.
    const int height = label.cy + Px(8, dpi);
    measure->itemHeight = static_cast<UINT>(height > Px(kMinItemHeight, dpi) ? height : Px(kMinItemHeight, dpi));
}

// FillRect leaves out the right and bottom edges, so a rectangle from y to y + 1 is a line one
// pixel high.
void FillColour(HDC dc, const RECT &rect, COLORREF colour)
{
    win32::Brush brush(CreateSolidBrush(colour));
    FillRect(dc, &rect, brush.get());
}

// One stroke falls to the low point and a longer one rises to the right: at 100 %, in a strip 22
// by 22, it runs (7,11), (10,14), (16,8).
void DrawCheckMark(HDC dc, const RECT &strip, COLORREF colour, int dpi)
{
    const int cx = (strip.left + strip.right) / 2;
    const int cy = (strip.top + strip.bottom) / 2;
    const POINT points[3] = {
        {cx - Px(4, dpi), cy}, {cx - Px(1, dpi), cy + Px(3, dpi)}, {cx + Px(5, dpi), cy - Px(3, dpi)}};
    win32::Pen pen(CreatePen(PS_SOLID, Px(2, dpi), colour));
    win32::Selection selected(dc, pen.get());
    Polyline(dc, points, 3);
}

// Repaints the whole item whatever action the message asks for, from back to front: strip and
// body, selection, check mark, texts.
void Draw(const DRAWITEMSTRUCT *draw, int dpi)
{
    SkinnedItem item;
    if (!FindItem(reinterpret_cast<HMENU>(draw->hwndItem), draw->itemID, &item))
        return;
    HDC dc = draw->hDC;
    const RECT &r = draw->rcItem;
    const RECT strip = {r.left, r.top, r.left + Px(kStripWidth, dpi), r.bottom};
    const RECT body = {strip.right, r.top, r.right, r.bottom};
    FillColour(dc, strip, kStripBackground);
    FillColour(dc, body, kItemBackground);
    if (item.separator) {
        const int y = (r.top + r.bottom) / 2;
        FillColour(dc, {body.left + Px(kTextGap, dpi), y, body.right, y + 1}, kSelectionFrame);
        return;
    }
    // A disabled item gets no selection fill, even while the menu's highlight is on it.
    const bool grayed = (draw->itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
    if ((draw->itemState & ODS_SELECTED) && !grayed) {
        // Covers the strip as well as the body, so the check mark has to be drawn after it.
        FillColour(dc, r, kSelectionFill);
        win32::Brush frame(CreateSolidBrush(kSelectionFrame));
        FrameRect(dc, &r, frame.get());
    }
    const COLORREF textColour = grayed ? kGrayText : kText;
    if (draw->itemState & ODS_CHECKED)
        DrawCheckMark(dc, strip, textColour, dpi);

    win32::Font font = CreateCjkFont(Px(kFontHeight, dpi), FW_NORMAL);
    win32::Selection selected(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, textColour);
    // Label and accelerator share this rectangle, one aligned left and the other right; the gap
    // between them comes from the width Measure asked for.
    RECT text = {body.left + Px(kTextGap, dpi), r.top, r.right - Px(kRightPadding, dpi), r.bottom};
    // While the system hides keyboard cues, "&" is still taken as a prefix but its letter is not
    // underlined.
    const UINT hidePrefix = (draw->itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0;
    DrawTextW(dc, item.label.c_str(), static_cast<int>(item.label.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | hidePrefix);
    if (!item.accelerator.empty())
        DrawTextW(dc, item.accelerator.c_str(), static_cast<int>(item.accelerator.size()), &text,
                  DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
}

// Reaches this one menu only; sub-menus get their marks as RewriteItems descends.
void SetSkinMark(HMENU menu, ULONG_PTR mark)
{
    MENUINFO menuInfo = {};
    menuInfo.cbSize = sizeof menuInfo;
    menuInfo.fMask = MIM_MENUDATA;
    menuInfo.dwMenuData = mark;
    SetMenuInfo(menu, &menuInfo);
}

// Gives each item the type and data `rewrite` makes of it, then hands its
// submenu to `descend`. Only the type and data change: the item's text stays
// where it is, for screen readers and for a later unskinning.
template <typename Rewrite>
void RewriteItems(HMENU menu, Rewrite rewrite, void (*descend)(HMENU))
{
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_SUBMENU;
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info))
            continue;
        // hSubMenu is left out of what is written back but keeps the handle read above, which the
        // descent below needs.
        info.fMask = MIIM_FTYPE | MIIM_DATA;
        rewrite(info, position);
        SetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
        if (info.hSubMenu)
            descend(info.hSubMenu);
    }
}

}  // namespace

}  // namespace tvdesk

// Items added afterwards stay plain until the skin is applied again.
void ApplyMenuSkin(HMENU menu)
{
    if (!menu || !IsMenu(menu))
        return;
    tvdesk::SetSkinMark(menu, tvdesk::kSkinMark);
    // Skinned again (after high contrast): the items get fresh data.
    tvdesk::AllSkinItems().erase(menu);
    tvdesk::RewriteItems(
        menu,
        [menu](MENUITEMINFOW &info, int position) {
            // Added to the existing type, so a separator keeps MFT_SEPARATOR, by which FindItem
            // recognises it.
            info.fType |= MFT_OWNERDRAW;
            info.dwItemData = tvdesk::NewSkinItem(menu, tvdesk::ItemText(menu, position));
        },
        ApplyMenuSkin);
}

// An unmarked menu ends the walk there: its sub-menus are not visited.
void RemoveMenuSkin(HMENU menu)
{
    if (!tvdesk::IsSkinned(menu))
        return;
    tvdesk::SetSkinMark(menu, 0);
    tvdesk::RewriteItems(
        menu,
        [](MENUITEMINFOW &info, int) {
            info.fType &= ~static_cast<UINT>(MFT_OWNERDRAW);
            info.dwItemData = 0;
        },
        RemoveMenuSkin);
    // Comes last, when the items' data has been cleared and no longer points at the records freed
    // here.
    tvdesk::AllSkinItems().erase(menu);
}

// Other owner-drawn controls send the same two messages, so anything but a skinned menu's item
// returns false and stays with the caller.
bool HandleMenuSkinMessage(HWND window, UINT message, WPARAM, LPARAM lParam, LRESULT *result)
{
    const int dpi = tvdesk::WindowDpi(window);
    if (message == WM_MEASUREITEM) {
        auto *measure = reinterpret_cast<MEASUREITEMSTRUCT *>(lParam);
        if (!measure || measure->CtlType != ODT_MENU || !tvdesk::SkinItemOf(measure->itemData))
            return false;
        tvdesk::Measure(measure, dpi);
    } else if (message == WM_DRAWITEM) {
        auto *draw = reinterpret_cast<const DRAWITEMSTRUCT *>(lParam);
        // hwndItem holds a menu handle only when CtlType is ODT_MENU, hence the order of these
        // tests.
        if (!draw || draw->CtlType != ODT_MENU || !tvdesk::IsSkinned(reinterpret_cast<HMENU>(draw->hwndItem)))
            return false;
        tvdesk::Draw(draw, dpi);
    } else {
        return false;
    }
    if (result)
        *result = TRUE;
    return true;
}

void DrawSkinMark(HDC dc, const RECT &area, int dpi, bool highContrast)
{
    const int inset = tvdesk::ScaleForDpi(3, dpi), width = tvdesk::ScaleForDpi(2, dpi);
    const RECT frame = {area.left + inset, area.top + inset, area.right - inset, area.bottom - inset};
    // Too small an area gets no mark, as opposite sides would touch: at 100 %, a side of 10 leaves
    // 4 inside the insets and is refused, 11 leaves 5 and is drawn.
    if (frame.right - frame.left <= 2 * width || frame.bottom - frame.top <= 2 * width)
        return;
    const RECT sides[4] = {
        {frame.left, frame.top, frame.right, frame.top + width},
        {frame.left, frame.bottom - width, frame.right, frame.bottom},
        {frame.left, frame.top, frame.left + width, frame.bottom},
        {frame.right - width, frame.top, frame.right, frame.bottom},
    };
    const COLORREF colour = highContrast ? GetSysColor(COLOR_HIGHLIGHT) : tvdesk::kSelectionFrame;
    for (const RECT &side : sides)
        tvdesk::FillColour(dc, side, colour);
}
