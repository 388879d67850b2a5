// The menu skin: items become owner-drawn yet keep their texts, the skin
// measures and draws its own items only, and a real pop-up uses it.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <string>
#include <vector>

#include "gdi_objects.h"
#include "menu_skin.h"
#include "test_window.h"

namespace {

// The tests compare these with GetPixel results for exact equality, so a shade changed in the skin
// has to be changed here too.
const COLORREF kItemBackground = RGB(0xFF, 0xFF, 0xFF);
const COLORREF kStrip = RGB(0xFF, 0xEC, 0xF5);
const COLORREF kSelectionFill = RGB(0xFF, 0xC1, 0xDA);
const COLORREF kSelectionFrame = RGB(0xFF, 0x80, 0xC0);

// The sub-menu's items take kFirstRegional and the number after it, 10 and 11, clear of the
// top-level ids.
enum : UINT { kClose = 1, kMinimize = 2, kContact = 3, kFirstRegional = 10 };

// "附加功能" with a separator and a sub-menu of two regional channels.
class SkinnedMenu {
public:
    // The order of the calls fixes the positions the tests use: 0 close, 1 minimize, 2 separator,
    // 3 contact, 4 sub-menu. An item put in between shifts the later ones and breaks those tests.
    SkinnedMenu() : menu(CreatePopupMenu()), sub(CreatePopupMenu())
    {
        AppendMenuW(sub, MF_STRING, kFirstRegional, L"北京卫视");
        AppendMenuW(sub, MF_STRING, kFirstRegional + 1, L"东方卫视");
        AppendMenuW(menu, MF_STRING, kClose, L"关闭");
        AppendMenuW(menu, MF_STRING, kMinimize, L"最小化\tCtrl+M");
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, kContact, L"联系作者");
        // With MF_POPUP the id argument carries the sub-menu's handle, and from here on the parent
        // menu owns the sub-menu.
        AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), L"地方卫视");
    }
    ~SkinnedMenu()
    {
        // The skin comes off while the menu handle is still valid. This also runs for menus that
        // were never skinned or already had the skin removed, so RemoveMenuSkin has to accept
        // those.
        RemoveMenuSkin(menu);
        DestroyMenu(menu);  // destroys the sub-menu too
    }
    SkinnedMenu(const SkinnedMenu &) = delete;
    SkinnedMenu &operator=(const SkinnedMenu &) = delete;

    HMENU menu;
    HMENU sub;
};

// Reads an item by position, because TRUE as the third argument of GetMenuItemInfoW means position
// rather than command id. The separator can thus be read like the other items.
MENUITEMINFOW ItemInfo(HMENU menu, UINT position)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_DATA | MIIM_SUBMENU;
    GetMenuItemInfoW(menu, position, TRUE, &info);
    return info;
}

// Reads the text through the older of two system calls; ItemInfoString uses the other. The first
// test checks both, since an owner-drawn item has to answer either way. Text beyond 63 characters
// would be cut off by the buffer.
std::wstring MenuString(HMENU menu, UINT position)
{
    wchar_t text[64] = {};
    GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
    return text;
}

std::wstring ItemInfoString(HMENU menu, UINT position)
{
    wchar_t text[64] = {};
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = text;
    info.cch = 64;
    GetMenuItemInfoW(menu, position, TRUE, &info);
    return text;
}

// Asks the skin for an item's size as the system would.
bool Measure(HMENU menu, UINT position, MEASUREITEMSTRUCT *measure)
{
    // The message carries the item's own data, which is what the skin has to recognise it by. An
    // item without the skin therefore makes Measure return false, and the removal test relies on
    // that.
    const MENUITEMINFOW info = ItemInfo(menu, position);
    *measure = {};
    measure->CtlType = ODT_MENU;
    measure->itemID = info.wID;
    measure->itemData = info.dwItemData;
    LRESULT result = 0;
    // Two things must hold: the skin claims the message, and it sets the TRUE that a window
    // procedure has to return after processing WM_MEASUREITEM.
    return HandleMenuSkinMessage(nullptr, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(measure), &result) &&
           result == TRUE;
}

TEST(MenuSkin, ItemsBecomeOwnerDrawnAndKeepTheirTexts)
{
    SkinnedMenu m;
    ApplyMenuSkin(m.menu);
    const struct {
        HMENU menu;
        UINT position;
        const wchar_t *text;
    } kItems[] = {
        {m.menu, 0, L"关闭"},     {m.menu, 1, L"最小化\tCtrl+M"}, {m.menu, 3, L"联系作者"},
        {m.menu, 4, L"地方卫视"}, {m.sub, 0, L"北京卫视"},         {m.sub, 1, L"东方卫视"},
    };
    for (const auto &item : kItems) {
        // One side is a std::wstring, so this compares the characters and not the pointers.
        EXPECT_EQ(item.text, MenuString(item.menu, item.position));
        EXPECT_EQ(item.text, ItemInfoString(item.menu, item.position));
        EXPECT_TRUE(ItemInfo(item.menu, item.position).fType & MFT_OWNERDRAW) << item.position;
    }
    // The separator flag has to survive beside the owner-draw flag, or the system would treat the
    // item as one that can be chosen.
    const MENUITEMINFOW separator = ItemInfo(m.menu, 2);
    EXPECT_TRUE(separator.fType & MFT_SEPARATOR);
    EXPECT_TRUE(separator.fType & MFT_OWNERDRAW);
    EXPECT_EQ(m.sub, ItemInfo(m.menu, 4).hSubMenu);
    EXPECT_EQ(static_cast<UINT>(kContact), ItemInfo(m.menu, 3).wID);
}

TEST(MenuSkin, MeasuresItemsToFitTheirTexts)
{
    SkinnedMenu m;
    ApplyMenuSkin(m.menu);
    MEASUREITEMSTRUCT close = {};
    MEASUREITEMSTRUCT contact = {};
    MEASUREITEMSTRUCT withAccelerator = {};
    MEASUREITEMSTRUCT separator = {};
    MEASUREITEMSTRUCT subItem = {};
    ASSERT_TRUE(Measure(m.menu, 0, &close));
    ASSERT_TRUE(Measure(m.menu, 1, &withAccelerator));
    ASSERT_TRUE(Measure(m.menu, 2, &separator));
    ASSERT_TRUE(Measure(m.menu, 3, &contact));
    ASSERT_TRUE(Measure(m.sub, 1, &subItem));
    // Two 12-pixel characters with the strip and the margins; not absurdly wide.
    EXPECT_GE(close.itemWidth, 24u + 22u);
    EXPECT_LE(close.itemWidth, 200u);
    EXPECT_GE(close.itemHeight, 16u);
    EXPECT_LE(close.itemHeight, 40u);
    // Four characters against two, so the width has to follow the text rather than be a fixed
    // number.
    EXPECT_GT(contact.itemWidth, close.itemWidth);
    // Three characters, a tab and "Ctrl+M" have to come out wider than four characters, which
    // fails if the part after the tab is not measured.
    EXPECT_GT(withAccelerator.itemWidth, contact.itemWidth);
    // Both texts have four full-width characters, so an item in the sub-menu has to measure the
    // same as one in the top-level menu.
    EXPECT_EQ(contact.itemWidth, subItem.itemWidth);
    EXPECT_LT(separator.itemHeight, close.itemHeight);
}

TEST(MenuSkin, LeavesOtherOwnerDrawnItemsAndMessagesAlone)
{
    SkinnedMenu m;  // not skinned
    // An arbitrary value that the last check expects to find again: a message the skin declines
    // must leave the result untouched.
    LRESULT result = 12345;
    MEASUREITEMSTRUCT measure = {};
    measure.CtlType = ODT_MENU;
    measure.itemID = kClose;
    // Foreign item data that is not zero: the skin has to refuse a value it did not hand out
    // itself, and in the next case zero as well.
    measure.itemData = reinterpret_cast<ULONG_PTR>(m.menu);
    EXPECT_FALSE(HandleMenuSkinMessage(nullptr, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure), &result));
    measure.itemData = 0;
    EXPECT_FALSE(HandleMenuSkinMessage(nullptr, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure), &result));
    // From here a skinned menu exists, so the refusals below come from the control type and the
    // message, not from the skin having no items at all.
    ApplyMenuSkin(m.menu);
    measure.CtlType = ODT_LISTBOX;
    measure.itemData = reinterpret_cast<ULONG_PTR>(m.menu);
    EXPECT_FALSE(HandleMenuSkinMessage(nullptr, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure), &result));
    EXPECT_FALSE(HandleMenuSkinMessage(nullptr, WM_COMMAND, kClose, 0, &result));
    EXPECT_EQ(12345, result);
}

// Draws one item into a bitmap and reads back the colours of the skin.
class DrawnItem {
public:
    DrawnItem(HMENU menu, UINT position, UINT state)
    {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        // The bitmap is made for the screen DC, because a new memory DC holds a one-pixel
        // monochrome bitmap and a bitmap compatible with that would lose the colours.
        bitmap_ = CreateCompatibleBitmap(screen, kWidth, kHeight);
        ReleaseDC(nullptr, screen);
        previous_ = SelectObject(dc_, bitmap_);
        const MENUITEMINFOW info = ItemInfo(menu, position);
        DRAWITEMSTRUCT draw = {};
        draw.CtlType = ODT_MENU;
        draw.itemID = info.wID;
        draw.itemAction = ODA_DRAWENTIRE;
        draw.itemState = state;
        // For a menu item this field holds the menu's handle, not a window's.
        draw.hwndItem = reinterpret_cast<HWND>(menu);
        draw.hDC = dc_;
        draw.rcItem = {0, 0, kWidth, kHeight};
        draw.itemData = info.dwItemData;
        LRESULT result = 0;
        handled_ = HandleMenuSkinMessage(nullptr, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw), &result);
    }
    ~DrawnItem()
    {
        // A bitmap cannot be deleted while it is selected into a DC, so the previous one goes back
        // first.
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    DrawnItem(const DrawnItem &) = delete;
    DrawnItem &operator=(const DrawnItem &) = delete;

    bool handled() const { return handled_; }
    COLORREF at(int x, int y) const { return GetPixel(dc_, x, y); }
    // Pixels in the text area that are none of the skin's fills: the glyphs.
    int inkPixels() const
    {
        // The loops start at x = 30, to the right of the strip, and leave out two pixels at the
        // other edges so that a selection frame is not counted. Smoothed glyph edges count as ink,
        // since they match none of the fills.
        int ink = 0;
        for (int y = 2; y < kHeight - 2; ++y)
            for (int x = 30; x < kWidth - 2; ++x) {
                const COLORREF c = at(x, y);
                ink += (c != kItemBackground && c != kSelectionFill && c != kStrip) ? 1 : 0;
            }
        return ink;
    }

    static const int kWidth = 160;
    static const int kHeight = 22;

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
    bool handled_;
};

TEST(MenuSkin, DrawsItemsInTheSkinColours)
{
    SkinnedMenu m;
    ApplyMenuSkin(m.menu);
    {
        DrawnItem plain(m.menu, 0, 0);
        ASSERT_TRUE(plain.handled());
        EXPECT_EQ(kStrip, plain.at(3, 3));
        EXPECT_EQ(kItemBackground, plain.at(DrawnItem::kWidth - 3, 3));
        // A low threshold that proves text was drawn without depending on the font.
        EXPECT_GT(plain.inkPixels(), 10);
    }
    {
        DrawnItem selected(m.menu, 0, ODS_SELECTED);
        ASSERT_TRUE(selected.handled());
        EXPECT_EQ(kSelectionFill, selected.at(DrawnItem::kWidth - 3, 3));
        // Opposite corners, (0, 0) and (159, 21), show that the frame covers the whole item; the
        // right and bottom of rcItem lie just outside it.
        EXPECT_EQ(kSelectionFrame, selected.at(0, 0));
        EXPECT_EQ(kSelectionFrame, selected.at(DrawnItem::kWidth - 1, DrawnItem::kHeight - 1));
    }
    {
        DrawnItem separator(m.menu, 2, 0);
        ASSERT_TRUE(separator.handled());
        // The line has to cross the middle of the item, here (80, 11), while the background still
        // shows above it at y = 2.
        EXPECT_EQ(kSelectionFrame, separator.at(DrawnItem::kWidth / 2, DrawnItem::kHeight / 2));
        EXPECT_EQ(kItemBackground, separator.at(DrawnItem::kWidth / 2, 2));
    }
}

// A real pop-up menu owned by a window that routes owner-draw messages to the
// skin: the system asks the skin to measure and draw. A screenshot with the
// first item selected is saved for a person to look at.
struct PopupRun {
    HWND owner;
    int ticks;
    std::string screenshotProblem;
};

PopupRun *g_popup = nullptr;  // the timer callback's only way back to the test

// Runs inside the modal loop of TrackPopupMenu, which dispatches the timer messages. The first
// tick selects an item and returns, so the menu can repaint before the second tick takes the
// screenshot and closes it.
void CALLBACK StepThroughPopup(HWND, UINT, UINT_PTR timer, DWORD)
{
    // A tick that arrives after the test has cleared the pointer must not touch the finished
    // PopupRun.
    if (!g_popup)
        return;
    if (++g_popup->ticks == 1) {
        // Posted rather than sent, because the menu's loop takes keys from the thread's message
        // queue.
        PostMessageW(g_popup->owner, WM_KEYDOWN, VK_DOWN, 0);
        return;
    }
    // The timer belongs to no window, so it is known only by the id the callback receives.
    KillTimer(nullptr, timer);
    const std::wstring path = ArtifactPath("menu_skin.bmp");
    // With an empty path no screenshot is taken and screenshotProblem stays empty, so the test can
    // still pass.
    if (!path.empty()) {
        HDC screen = GetDC(nullptr);
        // The pop-up opens at (100, 100), so the rectangle leaves ten pixels above it and to its
        // left.
        g_popup->screenshotProblem = SaveScreenshot(screen, {90, 90, 290, 230}, path);
        ReleaseDC(nullptr, screen);
    }
    // Makes TrackPopupMenu return; without it the test would stay in the menu's loop.
    EndMenu();
}

TEST(MenuSkin, PopupMenuIsMeasuredAndDrawnByTheSkin)
{
    TestWindow owner(200, 100);
    ASSERT_NE(nullptr, owner.get());
    SkinnedMenu m;
    ApplyMenuSkin(m.menu);
    PopupRun run{owner.get(), 0, std::string()};
    // Set before the timer starts, and cleared as soon as the menu closes because run lives on
    // this stack frame.
    g_popup = &run;
    SetForegroundWindow(owner.get());
    SetTimer(nullptr, 0, 300, StepThroughPopup);
    TrackPopupMenu(m.menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, 100, 100, 0, owner.get(), nullptr);
    g_popup = nullptr;
    // The top-level menu has five items including the separator, and each needs at least one
    // measuring and one drawing. The sub-menu is never opened, so it adds nothing.
    EXPECT_GE(owner.skinMeasured(), 5);
    EXPECT_GE(owner.skinDrawn(), 5);
    EXPECT_EQ("", run.screenshotProblem);
}

}  // namespace

namespace {

// A screen reader reads an owner-drawn item through the MSAAMENUINFO its
// data begins with: every skinned item carries its text there, and a
// checked item stays checked in the menu itself.
TEST(MenuSkin, EveryItemCarriesItsTextForScreenReaders)
{
    SkinnedMenu m;
    // Checked before the skin is applied, so the later check shows that ApplyMenuSkin keeps the
    // state.
    CheckMenuItem(m.sub, kFirstRegional + 1, MF_BYCOMMAND | MF_CHECKED);
    ApplyMenuSkin(m.menu);
    const struct {
        HMENU menu;
        UINT position;
        const wchar_t *text;
    } kItems[] = {
        {m.menu, 0, L"关闭"},     {m.menu, 1, L"最小化\tCtrl+M"}, {m.menu, 2, L""},
        {m.menu, 4, L"地方卫视"}, {m.sub, 1, L"东方卫视"},
    };
    for (const auto &item : kItems) {
        const auto *info = reinterpret_cast<const MSAAMENUINFO *>(ItemInfo(item.menu, item.position).dwItemData);
        ASSERT_NE(nullptr, info) << item.position;
        EXPECT_EQ(static_cast<DWORD>(MSAA_MENU_SIG), info->dwMSAASignature);
        // Built from pointer and length, so a wrong cchWText fails here even if the text itself is
        // right. The separator expects a length of 0.
        EXPECT_EQ(std::wstring(item.text), std::wstring(info->pszWText, info->cchWText));
    }
    EXPECT_TRUE(GetMenuState(m.sub, kFirstRegional + 1, MF_BYCOMMAND) & MF_CHECKED);
    // Skinned again, the items carry their texts still.
    RemoveMenuSkin(m.menu);
    ApplyMenuSkin(m.menu);
    const auto *again = reinterpret_cast<const MSAAMENUINFO *>(ItemInfo(m.menu, 3).dwItemData);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(L"联系作者", std::wstring(again->pszWText, again->cchWText));
}

// In high contrast the system draws the menus: the items are plain again,
// texts, separator and sub-menu in place, and the skin answers for none.
TEST(MenuSkin, RemovedTheItemsArePlainSystemItemsWithTheirTexts)
{
    SkinnedMenu m;
    ApplyMenuSkin(m.menu);
    RemoveMenuSkin(m.menu);
    const struct {
        HMENU menu;
        UINT position;
        const wchar_t *text;
    } kItems[] = {{m.menu, 0, L"关闭"}, {m.menu, 4, L"地方卫视"}, {m.sub, 1, L"东方卫视"}};
    for (const auto &item : kItems) {
        EXPECT_EQ(item.text, MenuString(item.menu, item.position));
        EXPECT_FALSE(ItemInfo(item.menu, item.position).fType & MFT_OWNERDRAW) << item.position;
    }
    EXPECT_TRUE(ItemInfo(m.menu, 2).fType & MFT_SEPARATOR);
    EXPECT_EQ(m.sub, ItemInfo(m.menu, 4).hSubMenu);
    MEASUREITEMSTRUCT measure = {};
    EXPECT_FALSE(Measure(m.menu, 0, &measure));
    ApplyMenuSkin(m.menu);
    EXPECT_TRUE(Measure(m.menu, 0, &measure)) << "skinned again when high contrast goes";
}

// The current channel's frame in high contrast: the system's highlight.
TEST(MenuSkin, TheMarkTakesTheHighlightColourInHighContrast)
{
    win32::WindowDc screen(nullptr);
    win32::MemoryDc dc(screen.get());
    win32::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), 40, 30));
    ASSERT_TRUE(dc && bitmap);
    // Declared after the bitmap and the DC, so it is destroyed before both.
    win32::Selection selected(dc.get(), bitmap.get());
    const RECT area = {0, 0, 40, 30};
    for (bool high : {false, true}) {
        // Painted black before each round, so the pixel read below cannot be left over from the
        // round before.
        FillRect(dc.get(), &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        DrawSkinMark(dc.get(), area, 96, high);
        // The point (3, 15) lies near the left edge, halfway down the 30-pixel area, where the
        // frame's side passes.
        EXPECT_EQ(high ? GetSysColor(COLOR_HIGHLIGHT) : kSelectionFrame, GetPixel(dc.get(), 3, 15)) << high;
    }
}

}  // namespace
