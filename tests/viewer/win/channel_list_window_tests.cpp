// The channel list window ("全部频道") of the window with a list of the
// user's, in this process: only with a list, one at a time, the current
// channel selected, the search narrowing the rows as the user types, a row
// chosen as a key chooses, favourites set and cleared from the menu and a
// row, at the display scale, and the list's bound opened whole.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "accessible_reader.h"
#include "element_ids.h"
#include "held_keys.h"
#include "list_window_fixture.h"

namespace {

using namespace tvdesk;
using namespace list_window_fixture;

class ChannelListWindowTest : public ListWindow {
protected:
    HWND ListWin() const { return state.channelList.window; }
    HWND Control(int id) const { return GetDlgItem(ListWin(), id); }
    HWND Rows() const { return Control(kListRows); }
    int RowCount() const { return ListView_GetItemCount(Rows()); }
    int SelectedRow() const { return ListView_GetNextItem(Rows(), -1, LVNI_SELECTED); }
    // What the row says in a column, as the list asks the window for it.
    std::wstring RowText(int row, int column) const
    {
        wchar_t text[300] = {};
        ListView_GetItemText(Rows(), row, column, text, 300);
        return text;
    }
    void SelectRow(int row) const
    {
        ListView_SetItemState(Rows(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_SetItemState(Rows(), row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // A key pressed on `to` (a control of either window), through the
    // window's routing, with `held` down.
    bool Press(HWND to, WPARAM key, std::initializer_list<int> held = {})
    {
        HeldKeys keys(held);
        MSG message = {};
        message.hwnd = to;
        message.message = WM_KEYDOWN;
        message.wParam = key;
        message.lParam = 1;
        message.time = GetTickCount();
        const bool routed = RouteMainWindowMessage(state, message);
        PumpMessages();
        return routed;
    }
    void Type(const std::wstring &text) const
    {
        for (wchar_t c : text)
            SendMessageW(Control(kListSearch), WM_CHAR, c, 1);
    }
    // The list windows there are.
    static int ListWindows()
    {
        int count = 0;
        for (HWND found = nullptr; (found = FindWindowExW(nullptr, found, kChannelListClass, nullptr)) != nullptr;)
            ++count;
        return count;
    }
    HMENU ExtraMenu() const { return state.extraMenu.get(); }
    std::wstring MenuText(HMENU menu, int id) const
    {
        wchar_t text[64] = {};
        GetMenuStringW(menu, id, text, 64, MF_BYCOMMAND);
        return text;
    }
    bool MenuEnabled(HMENU menu, int id) const { return !(GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED); }
    std::vector<std::wstring> Buttons() const
    {
        std::vector<std::wstring> texts;
        for (std::size_t place = 0; place < kButtonChannelCount; ++place)
            texts.push_back(Text(ButtonInPlace(place)));
        return texts;
    }
    // The buttons' texts: these channels in order, then empty ones.
    static std::vector<std::wstring> Carrying(std::initializer_list<int> numbers)
    {
        std::vector<std::wstring> texts;
        for (int number : numbers)
            texts.push_back(ChannelName(number));
        texts.resize(kButtonChannelCount);
        return texts;
    }
    std::size_t FavouriteKeys() const
    {
        return ReadSettingTexts(kFavouritesSetting).value_or(std::vector<std::wstring>()).size();
    }
};

TEST_F(ChannelListWindowTest, TheMenuItemsAndTheKeyAreThereOnlyWithAList)
{
    const int builtInItems = GetMenuItemCount(ExtraMenu());
    EXPECT_EQ(builtInItems, 4) << "关闭, 最小化, 联系作者, 频道列表…";
    EXPECT_EQ(GetMenuState(ExtraMenu(), kExtraAllChannels, MF_BYCOMMAND), static_cast<UINT>(-1));
    Press(Element(ButtonInPlace(0)), 'F', {VK_CONTROL});
    SendMessageW(window, WM_COMMAND, kExtraAllChannels, 0);
    EXPECT_EQ(ListWin(), nullptr);
    SendMessageW(Element(ButtonInPlace(2)), BM_CLICK, 0, 0);
    EXPECT_EQ(GetMenuItemCount(ExtraMenu()), builtInItems) << "a built-in channel changes nothing";

    LoadList(SixteenChannels());
    ASSERT_EQ(GetMenuItemCount(ExtraMenu()), builtInItems + 3);
    EXPECT_EQ(GetMenuItemID(ExtraMenu(), builtInItems), static_cast<UINT>(kExtraListSeparator));
    EXPECT_EQ(MenuText(ExtraMenu(), kExtraAllChannels), L"全部频道\tCtrl+F");
    EXPECT_TRUE(MenuEnabled(ExtraMenu(), kExtraAllChannels));
    EXPECT_EQ(MenuText(ExtraMenu(), kExtraFavourite), L"加入收藏");
    EXPECT_FALSE(MenuEnabled(ExtraMenu(), kExtraFavourite)) << "no channel chosen yet";
    EXPECT_TRUE(Press(Element(ButtonInPlace(0)), 'F', {VK_CONTROL}));
    EXPECT_NE(ListWin(), nullptr);
}

TEST_F(ChannelListWindowTest, OpensOnceWithTheCurrentChannelSelectedAndEveryControlNamed)
{
    LoadList(SixteenChannels());
    SendMessageW(window, WM_COMMAND, kListMenuFirst + 11, 0);
    SendMessageW(window, WM_COMMAND, kExtraAllChannels, 0);
    ASSERT_NE(ListWin(), nullptr);
    EXPECT_EQ(GetWindow(ListWin(), GW_OWNER), window);
    EXPECT_EQ(win32::ReadWindowText(ListWin()), L"全部频道");
    EXPECT_EQ(GetFocus(), Control(kListSearch));
    ASSERT_EQ(RowCount(), 16);
    EXPECT_EQ(SelectedRow(), 11) << "频道12, the current channel";
    const std::vector<std::wstring> first = {L"1", L"频道1", L"甲组", L"已收藏"};
    const std::vector<std::wstring> last = {L"316", L"频道16", L"乙组", L""};
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(RowText(0, column), first[column]);
        EXPECT_EQ(RowText(15, column), last[column]);
    }
    EXPECT_EQ(win32::ReadWindowText(Control(kListStatus)), L"共 16 个频道");

    accessible_reader::ComApartment com;
    const struct {
        int id;
        const wchar_t *name;
    } named[] = {{kListSearch, L"搜索频道"}, {kListRows, L"频道"}};
    for (const auto &control : named) {
        const win32::ComPtr<IAccessible> object = accessible_reader::ClientObject(Control(control.id));
        ASSERT_TRUE(object) << control.id;
        EXPECT_EQ(accessible_reader::Name(object.get()), control.name);
    }

    // Again from the key and the menu: the one window, to the front.
    const HWND opened = ListWin();
    EXPECT_TRUE(Press(Element(ButtonInPlace(0)), 'F', {VK_CONTROL}));
    SendMessageW(window, WM_COMMAND, kExtraAllChannels, 0);
    EXPECT_EQ(ListWin(), opened);
    EXPECT_EQ(ListWindows(), 1);

    // Another list while it is open: it lists that one.
    LoadList("A,http://a.example/1\nB,http://a.example/2\n");
    EXPECT_EQ(RowCount(), 2);
    EXPECT_EQ(RowText(1, 1), L"B");

    EXPECT_TRUE(Press(Control(kListSearch), VK_ESCAPE));
    EXPECT_EQ(ListWin(), nullptr);
    EXPECT_FALSE(IsWindow(opened));
    EXPECT_EQ(ListWindows(), 0);
}

TEST_F(ChannelListWindowTest, TheSearchNarrowsTheRowsAsTheUserTypes)
{
    LoadList(SixteenChannels());
    SendMessageW(window, WM_COMMAND, kExtraAllChannels, 0);
    ASSERT_NE(ListWin(), nullptr);
    EXPECT_EQ(SelectedRow(), 0) << "no channel chosen: the first row";
    const struct {
        const wchar_t *typed;
        int rows;
        const wchar_t *first;  // the first row's name
    } typing[] = {{L"频", 16, L"频道1"}, {L"频道", 16, L"频道1"}, {L"频道1", 8, L"频道1"}, {L"频道15", 1, L"频道15"}};
    std::wstring typed;
    for (const auto &step : typing) {
        Type(std::wstring(step.typed).substr(typed.size()));
        typed = step.typed;
        SCOPED_TRACE(win32::WideToUtf8(typed));
        ASSERT_EQ(win32::ReadWindowText(Control(kListSearch)), typed);
        EXPECT_EQ(RowCount(), step.rows);
        EXPECT_EQ(RowText(0, 1), step.first);
        EXPECT_EQ(SelectedRow(), 0);
    }
    EXPECT_EQ(win32::ReadWindowText(Control(kListStatus)), L"找到 1 个，共 16 个频道");

    // The selection stays on its channel while the search still finds it,
    // else goes to the first row.
    const struct {
        const wchar_t *text;
        int rows;
        const wchar_t *selected;  // nullptr: no row
    } searches[] = {
        {L"乙组", 6, L"频道15"}, {L"316", 1, L"频道16"}, {L"  16 ", 1, L"频道16"},
        {L"no such", 0, nullptr}, {L"", 16, L"频道1"},
    };
    for (const auto &search : searches) {
        SCOPED_TRACE(win32::WideToUtf8(search.text));
        SetWindowTextW(Control(kListSearch), search.text);
        EXPECT_EQ(RowCount(), search.rows);
        if (search.selected)
            EXPECT_EQ(RowText(SelectedRow(), 1), search.selected);
        else
            EXPECT_EQ(SelectedRow(), -1);
    }

    SelectRow(12);
    SetWindowTextW(Control(kListSearch), L"乙");
    EXPECT_EQ(RowText(SelectedRow(), 1), L"频道13");
    SetWindowTextW(Control(kListSearch), L"no such");
    EXPECT_TRUE(Press(Control(kListSearch), VK_RETURN));
    EXPECT_NE(ListWin(), nullptr) << "Enter with no row chooses nothing";
    EXPECT_FALSE(state.channel);
}

TEST_F(ChannelListWindowTest, ARowIsChosenAsAKeyChoosesAChannel)
{
    LoadList(SixteenChannels());
    SendMessageW(Element(kToolsButton), BM_CLICK, 0, 0);
    ASSERT_FALSE(IsWindowVisible(Element(kPlayer)));
    SendMessageW(window, WM_COMMAND, kExtraAllChannels, 0);
    Type(L"频道13");
    EXPECT_TRUE(Press(Control(kListSearch), VK_RETURN));
    EXPECT_EQ(ListWin(), nullptr);
    EXPECT_TRUE(Shows(13));
    EXPECT_TRUE(BoxShows(L"http://pages.example/13"));
    EXPECT_TRUE(IsWindowVisible(Element(kPlayer))) << "the tools panel gives way";
    EXPECT_EQ(GetFocus(), Element(ButtonInPlace(12))) << "the focus follows to the channel's button";

    // Down from the field moves in the rows; a double-click chooses too.
    EXPECT_TRUE(Press(Element(ButtonInPlace(12)), 'F', {VK_CONTROL}));
    ASSERT_EQ(SelectedRow(), 12);
    EXPECT_TRUE(Press(Control(kListSearch), VK_DOWN));
    EXPECT_EQ(SelectedRow(), 13);
    EXPECT_EQ(GetFocus(), Control(kListSearch));
    RECT row = {};
    ASSERT_TRUE(ListView_GetItemRect(Rows(), 15, &row, LVIR_LABEL));
    SendMessageW(Rows(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(row.left + 2, (row.top + row.bottom) / 2));
    EXPECT_TRUE(Pumped([&] { return ListWin() == nullptr; }));
    EXPECT_TRUE(Shows(16));
    EXPECT_EQ(GetFocus(), Element(kRegionalMenuButton)) << "频道16 has no button: off the channel buttons";
    EXPECT_TRUE(Press(Element(kRegionalMenuButton), VK_BACK));
    EXPECT_TRUE(Shows(13)) << "the recall key goes back to the channel chosen before";
}

TEST_F(ChannelListWindowTest, TheMenuSetsOrClearsTheCurrentChannelAsAFavourite)
{
    state.remembers = true;
    ASSERT_TRUE(remembered.back()->Remove()) << "no favourites set: the first 14";
    LoadList(SixteenChannels());
    SendMessageW(window, WM_COMMAND, kListMenuFirst + 14, 0);
    EXPECT_EQ(MenuText(ExtraMenu(), kExtraFavourite), L"加入收藏（已满 14 个）");
    EXPECT_FALSE(MenuEnabled(ExtraMenu(), kExtraFavourite)) << "the first 14 are favourites";
    SendMessageW(window, WM_COMMAND, kExtraFavourite, 0);
    EXPECT_FALSE(ReadSettingTexts(kFavouritesSetting).has_value()) << "nothing offered, nothing written";

    SendMessageW(window, WM_COMMAND, kListMenuFirst + 2, 0);
    EXPECT_EQ(MenuText(ExtraMenu(), kExtraFavourite), L"取消收藏");
    SendMessageW(window, WM_COMMAND, kExtraFavourite, 0);
    EXPECT_EQ(Buttons(), Carrying({1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(FavouriteKeys(), 13u);
    EXPECT_EQ(MenuText(ExtraMenu(), kExtraFavourite), L"加入收藏");
    EXPECT_TRUE(MenuEnabled(ExtraMenu(), kExtraFavourite));

    SendMessageW(window, WM_COMMAND, kListMenuFirst + 14, 0);
    SendMessageW(window, WM_COMMAND, kExtraFavourite, 0);
    EXPECT_EQ(Buttons(), Carrying({1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(FavouriteKeys(), 14u);
    EXPECT_EQ(MenuText(ExtraMenu(), kExtraFavourite), L"取消收藏");
}

// The setting keeps at most 100 keys, also of channels another list had: the
// one kept longest that this list lacks makes room.
TEST_F(ChannelListWindowTest, AFullSettingMakesRoomByTheOldestKeyThisListLacks)
{
    state.remembers = true;
    std::vector<std::wstring> kept;
    for (std::size_t i = 1; i <= kMostSettingTexts; ++i)
        kept.push_back(L"别的列表\x1f频道" + std::to_wstring(i));
    ASSERT_TRUE(WriteSettingTexts(kFavouritesSetting, kept));
    LoadList(SixteenChannels());
    EXPECT_EQ(Buttons(), Carrying({})) << "no favourite of this list";
    SendMessageW(window, WM_COMMAND, kListMenuFirst, 0);
    SendMessageW(window, WM_COMMAND, kExtraFavourite, 0);
    EXPECT_EQ(Buttons(), Carrying({1}));
    const std::vector<std::wstring> written = ReadSettingTexts(kFavouritesSetting).value_or(std::vector<std::wstring>());
    ASSERT_EQ(written.size(), kMostSettingTexts);
    EXPECT_EQ(written.front(), kept[1]);
    EXPECT_EQ(written.back(), win32::Utf8ToWide(state.list.channels[0].key));
}

TEST_F(ChannelListWindowTest, ARowSetsOrClearsItsChannelAsAFavourite)
{
    state.remembers = true;
    ASSERT_TRUE(remembered.back()->Remove()) << "no favourites set: the first 14";
    LoadList(SixteenChannels());
    SendMessageW(window, WM_COMMAND, kExtraAllChannels, 0);
    ASSERT_NE(ListWin(), nullptr);

    SelectRow(0);
    EXPECT_TRUE(Press(Rows(), 'D', {VK_CONTROL}));
    EXPECT_EQ(RowText(0, 3), L"");
    EXPECT_EQ(Buttons(), Carrying({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(FavouriteKeys(), 13u);

    SelectRow(15);
    SendMessageW(ListWin(), WM_COMMAND, kListRowFavourite, 0);
    EXPECT_EQ(RowText(15, 3), L"已收藏");
    EXPECT_EQ(Buttons(), Carrying({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16}));

    // Full: nothing changes, and the window says why.
    SelectRow(0);
    EXPECT_TRUE(Press(Control(kListSearch), 'D', {VK_CONTROL}));
    EXPECT_EQ(RowText(0, 3), L"");
    EXPECT_EQ(FavouriteKeys(), 14u);
    EXPECT_EQ(win32::ReadWindowText(Control(kListStatus)), L"收藏已满 14 个，请先取消一个");

    SelectRow(1);
    EXPECT_TRUE(Press(Rows(), 'D', {VK_CONTROL}));
    SelectRow(0);
    SendMessageW(ListWin(), WM_COMMAND, kListRowFavourite, 0);
    EXPECT_EQ(Buttons(), Carrying({1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16})) << "in list order";
    EXPECT_EQ(RowText(0, 3), L"已收藏");
    EXPECT_EQ(RowText(1, 3), L"");
}

TEST_F(ChannelListWindowTest, IsLaidOutAgainForANewDisplayScale)
{
    LoadList(SixteenChannels());
    SendMessageW(window, WM_COMMAND, kExtraAllChannels, 0);
    ASSERT_NE(ListWin(), nullptr);
    const auto fontHeight = [&](int id) {
        LOGFONTW font = {};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control(id), WM_GETFONT, 0, 0)), sizeof(font), &font);
        return font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
    };
    for (const int dpi : {96, 144, 192}) {
        SCOPED_TRACE(dpi);
        RECT frame = {};
        GetWindowRect(ListWin(), &frame);
        const RECT suggested = {frame.left, frame.top, frame.left + MulDiv(480, dpi, 96), frame.top + MulDiv(500, dpi, 96)};
        SendMessageW(ListWin(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        EXPECT_EQ(fontHeight(kListSearch), MulDiv(12, dpi, 96));
        EXPECT_EQ(fontHeight(kListRows), MulDiv(12, dpi, 96));
        EXPECT_EQ(ListView_GetColumnWidth(Rows(), 1), MulDiv(200, dpi, 96));
        RECT client = {};
        GetClientRect(ListWin(), &client);
        RECT search = {}, rows = {}, status = {};
        GetWindowRect(Control(kListSearch), &search);
        GetWindowRect(Rows(), &rows);
        GetWindowRect(Control(kListStatus), &status);
        EXPECT_EQ(search.bottom - search.top, MulDiv(24, dpi, 96));
        EXPECT_LE(search.bottom, rows.top) << "the rows below the field";
        EXPECT_LE(rows.bottom, status.top) << "the line below the rows";
        POINT corner = {client.right, client.bottom};
        ClientToScreen(ListWin(), &corner);
        EXPECT_LE(status.bottom, corner.y);
        EXPECT_LE(rows.right, corner.x);
    }
}

// The list's bound opens at once, the last channel selected, and is searched.
TEST_F(ChannelListWindowTest, AHundredThousandChannelsOpenWholeAndAreSearched)
{
    LoadList(HundredThousandChannels());
    ASSERT_TRUE(Press(Element(ButtonInPlace(0)), VK_PRIOR));
    ASSERT_TRUE(Press(Element(ButtonInPlace(0)), 'F', {VK_CONTROL}));
    ASSERT_NE(ListWin(), nullptr);
    EXPECT_EQ(RowCount(), 100000);
    EXPECT_EQ(SelectedRow(), 99999);
    EXPECT_EQ(RowText(99999, 1), L"台100000");
    EXPECT_EQ(RowText(99999, 2), L"组100");
    Type(L"台9999");
    EXPECT_EQ(RowCount(), 11) << "台9999 and 台99990 to 台99999";
    EXPECT_EQ(RowText(SelectedRow(), 1), L"台9999");
    SetWindowTextW(Control(kListSearch), L"54321");
    ASSERT_EQ(RowCount(), 1);
    EXPECT_TRUE(Press(Rows(), VK_RETURN));
    EXPECT_EQ(Title(), std::wstring(kTitle) + L" - 台54321");
}

}  // namespace
