// The window with a list of the user's, in this process: the buttons carry
// the list's first channels, a choice shows a page or says a stream cannot
// play yet, the keys and numbers walk the whole list, "↓更多↑" opens it by
// group; a list that cannot be read leaves the channels the window has; a
// second start's hand-over and the setting are verified before use.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "command_line_list.h"
#include "element_ids.h"
#include "list_window_fixture.h"

namespace {

using namespace tvdesk;
using namespace list_window_fixture;

TEST_F(ListWindow, ButtonsCarryTheListsFirstChannelsAndAChosenOneShowsItsPageAndNamesTheTitle)
{
    LoadList(SixteenChannels());
    for (std::size_t place = 0; place < kButtonChannelCount; ++place) {
        SCOPED_TRACE(place);
        EXPECT_EQ(Text(ButtonInPlace(place)), ChannelName(static_cast<int>(place) + 1));
        EXPECT_TRUE(IsWindowEnabled(Element(ButtonInPlace(place))));
    }
    EXPECT_EQ(Title(), kTitle) << "nothing chosen yet";
    EXPECT_TRUE(IsWindowVisible(Element(kCover)));

    SendMessageW(Element(ButtonInPlace(2)), BM_CLICK, 0, 0);
    EXPECT_TRUE(BoxShows(L"http://pages.example/3"));
    EXPECT_TRUE(Shows(3));
    EXPECT_FALSE(IsWindowVisible(Element(kCover)));
}

TEST_F(ListWindow, AStreamLeavesTheBoxBlankAndSaysThePlayerIsNotThereYet)
{
    LoadList(SixteenChannels());
    SendMessageW(window, WM_COMMAND, kListMenuFirst + 14, 0);
    EXPECT_TRUE(BoxShows(L"about:blank"));
    EXPECT_TRUE(Shows(15));
    EXPECT_EQ(Note(), L"缺少直播流播放组件 (tvplayer.dll)，无法播放直播流") << "no tvplayer.dll beside this program";
    // The blank page is not the channel's: a failure of it is not retried.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(kPlayer, kBrowserPageFailed), reinterpret_cast<LPARAM>(Element(kPlayer)));
    EXPECT_FALSE(state.pageRetry.waiting);
}

TEST_F(ListWindow, TheChannelKeysWalkTheWholeListAndNumbersGoByTvgChnoOrPlace)
{
    LoadList(SixteenChannels());
    const int first = ButtonInPlace(0);
    ASSERT_TRUE(Key(first, VK_PRIOR));
    EXPECT_TRUE(Shows(16)) << "back from none: the list's last";
    ASSERT_TRUE(Key(first, VK_NEXT));
    EXPECT_TRUE(Shows(1)) << "round the end";
    SendMessageW(Element(ButtonInPlace(13)), BM_CLICK, 0, 0);
    ASSERT_TRUE(Key(ButtonInPlace(13), VK_NEXT));
    EXPECT_TRUE(Shows(15)) << "past the buttons";
    EXPECT_NE(GetFocus(), Element(ButtonInPlace(13))) << "the focus leaves the channel buttons";

    // 316 waits for its digits; 1 waits for the second that may follow.
    for (WPARAM digit : {'3', '1'}) {
        ASSERT_TRUE(Key(first, digit));
        EXPECT_TRUE(Shows(15));
    }
    ASSERT_TRUE(Key(first, '6'));
    EXPECT_TRUE(Shows(16));
    ASSERT_TRUE(Key(first, '1'));
    EXPECT_TRUE(Shows(16)) << "10 to 16 may follow";
    SendMessageW(window, WM_TIMER, kChannelNumberTimer, 0);
    EXPECT_TRUE(Shows(1));
    EXPECT_EQ(GetFocus(), Element(first)) << "the focus follows to the channel's button";
    ASSERT_TRUE(Key(first, VK_BACK));
    EXPECT_TRUE(Shows(16)) << "the recall key";
}

TEST_F(ListWindow, TheMoreButtonsMenuHoldsTheListByGroup)
{
    LoadList(SixteenChannels());
    HMENU menu = state.regionalMenu.get();
    ASSERT_EQ(GetMenuItemCount(menu), 2);
    struct Group {
        const wchar_t *name;
        int first;
        int count;
    };
    const Group groups[] = {{L"甲组", 1, 10}, {L"乙组", 11, 6}};
    for (int g = 0; g < 2; ++g) {
        wchar_t text[32] = {};
        GetMenuStringW(menu, g, text, 32, MF_BYPOSITION);
        EXPECT_STREQ(text, groups[g].name);
        HMENU sub = GetSubMenu(menu, g);
        ASSERT_NE(sub, nullptr);
        ASSERT_EQ(GetMenuItemCount(sub), groups[g].count);
        for (int i = 0; i < groups[g].count; ++i) {
            EXPECT_EQ(GetMenuItemID(sub, i), static_cast<UINT>(kListMenuFirst + groups[g].first - 1 + i));
            GetMenuStringW(sub, i, text, 32, MF_BYPOSITION);
            EXPECT_EQ(std::wstring(text), ChannelName(groups[g].first + i));
        }
    }
    SendMessageW(window, WM_COMMAND, kListMenuFirst + 11, 0);
    EXPECT_TRUE(Shows(12));
    EXPECT_TRUE(GetMenuState(menu, kListMenuFirst + 11, MF_BYCOMMAND) & MF_CHECKED);
    SendMessageW(window, WM_COMMAND, kListMenuFirst + 1, 0);
    EXPECT_FALSE(GetMenuState(menu, kListMenuFirst + 11, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(GetMenuState(menu, kListMenuFirst + 1, MF_BYCOMMAND) & MF_CHECKED);
}

// The list's bound: 100,000 channels all reached by the keys and numbers,
// the menu holding its first 5,000.
TEST_F(ListWindow, AListOfAHundredThousandChannelsIsWalkedWhole)
{
    LoadList(HundredThousandChannels());
    ASSERT_EQ(state.list.channels.size(), 100000u);
    EXPECT_EQ(Text(ButtonInPlace(13)), L"台14");
    int items = 0;
    for (int g = 0; g < GetMenuItemCount(state.regionalMenu.get()); ++g)
        items += GetMenuItemCount(GetSubMenu(state.regionalMenu.get(), g));
    EXPECT_EQ(items, kMostListMenuChannels);

    const int first = ButtonInPlace(0);
    ASSERT_TRUE(Key(first, VK_PRIOR));
    EXPECT_EQ(Title(), std::wstring(kTitle) + L" - 台100000");
    for (WPARAM digit : {'9', '9', '9', '9', '9'})
        ASSERT_TRUE(Key(first, digit));
    EXPECT_EQ(Title(), std::wstring(kTitle) + L" - 台99999") << "no longer number begins with 99999";
    for (WPARAM digit : {'1', '0', '0', '0', '0', '0'})
        ASSERT_TRUE(Key(first, digit));
    EXPECT_EQ(Title(), std::wstring(kTitle) + L" - 台100000") << "six digits can grow no more";
}

TEST_F(ListWindow, AShortListLeavesTheRestOfTheButtonsEmptyAndDisabled)
{
    LoadList("央视,#genre#\nA,http://a.example/1\nB,http://a.example/2\n");
    EXPECT_EQ(Text(ButtonInPlace(1)), L"B");
    for (std::size_t place = 2; place < kButtonChannelCount; ++place) {
        SCOPED_TRACE(place);
        EXPECT_EQ(Text(ButtonInPlace(place)), L"");
        EXPECT_FALSE(IsWindowEnabled(Element(ButtonInPlace(place))));
    }
    SendMessageW(Element(ButtonInPlace(5)), BM_CLICK, 0, 0);
    EXPECT_FALSE(state.channel);
}

TEST_F(ListWindow, AListThatCannotBeReadLeavesTheChannelsTheWindowHas)
{
    enum class Source { File, NoFile, Web };
    struct Case {
        const char *what;
        Source source;
        std::string bytes;
    };
    const Case cases[] = {
        {"no file", Source::NoFile, ""},
        {"garbage", Source::File, std::string("\x01\x02\x00\xff\xfe garbage", 14)},
        {"no channel", Source::File, "#EXTM3U\n#EXTINF:-1,Local\nC:\\videos\\a.ts\n"},
        {"a web list that cannot be downloaded", Source::Web, ""},
    };
    for (const bool hadList : {false, true}) {
        if (hadList)
            LoadList(SixteenChannels());
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (hadList ? " after a list" : ""));
            DeleteFileW(Widen(path, CP_UTF8).c_str());
            if (c.source == Source::File)
                WriteList(c.bytes);
            LoadListSource(state, c.source == Source::Web ? std::wstring(L"http://127.0.0.1:9/tv.m3u") : Widen(path, CP_UTF8));
            // A web list fails once its download has ended (nothing listens there).
            EXPECT_TRUE(Pumped([&] { return state.listDownload == 0; }));
            EXPECT_EQ(Title().rfind(std::wstring(kTitle) + L" - 频道列表无法读取：", 0), 0u) << win32::WideToUtf8(Title());
            EXPECT_EQ(Note(), L"频道列表无法读取，仍用原有频道");
            EXPECT_EQ(state.list.channels.size(), hadList ? 16u : 0u);
            EXPECT_EQ(Text(ButtonInPlace(0)), hadList ? ChannelName(1) : win32::Utf8ToWide(kButtonChannels[0].caption));
        }
    }
}

TEST_F(ListWindow, ASecondStartsHandOverIsTakenOnlyWhenItVerifies)
{
    SettingGuard guard(kPlaylistSetting);
    ASSERT_TRUE(guard.WriteText(L"C:\\before.m3u"));
    WriteList(SixteenChannels());
    const std::wstring source = Widen(path, CP_UTF8);
    const std::wstring tooLong(kMostSettingChars + 1, L'a');
    const std::wstring withNul = source + std::wstring(1, L'\0') + L"x";
    struct Case {
        const char *what;
        ULONG_PTR tag;
        const void *data;
        DWORD bytes;
    };
    const Case refused[] = {
        {"another tag", kListHandoverTag + 1, source.data(), static_cast<DWORD>(source.size() * 2)},
        {"an odd size", kListHandoverTag, source.data(), static_cast<DWORD>(source.size() * 2 - 1)},
        {"nothing", kListHandoverTag, source.data(), 0},
        {"no data", kListHandoverTag, nullptr, 8},
        {"too long", kListHandoverTag, tooLong.data(), static_cast<DWORD>(tooLong.size() * 2)},
        {"a NUL inside", kListHandoverTag, withNul.data(), static_cast<DWORD>(withNul.size() * 2)},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.what);
        COPYDATASTRUCT data = {c.tag, c.bytes, const_cast<void *>(c.data)};
        EXPECT_EQ(SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), FALSE);
        EXPECT_TRUE(state.list.channels.empty());
        EXPECT_EQ(ReadSettingText(kPlaylistSetting).value_or(L""), L"C:\\before.m3u");
    }
    COPYDATASTRUCT data = {kListHandoverTag, static_cast<DWORD>(source.size() * 2), const_cast<wchar_t *>(source.data())};
    EXPECT_EQ(SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), TRUE);
    EXPECT_EQ(state.list.channels.size(), 16u);
    EXPECT_EQ(ReadSettingText(kPlaylistSetting).value_or(L""), source) << "kept as the setting";
}

// Favourites are kept by the channel's key: a refresh that reorders the
// list keeps them, in the new list's order.
TEST_F(ListWindow, ARightClickClearsOrSetsAFavouriteAndARefreshKeepsThemByKey)
{
    state.remembers = true;
    const wchar_t notAList[] = L"甲组\x1fname:频道9";
    ASSERT_TRUE(remembered.back()->Write(REG_SZ, notAList, sizeof(notAList)));
    LoadList(SixteenChannels());
    EXPECT_EQ(Text(ButtonInPlace(2)), ChannelName(3)) << "favourites of another type: the first 14";

    const auto rightClick = [&](std::size_t place) {
        SendMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Element(ButtonInPlace(place))), -1);
    };
    const auto buttons = [&] {
        std::vector<std::wstring> texts;
        for (std::size_t place = 0; place < kButtonChannelCount; ++place)
            texts.push_back(Text(ButtonInPlace(place)));
        return texts;
    };
    rightClick(2);
    std::vector<std::wstring> expected = {ChannelName(1), ChannelName(2)};
    for (int i = 4; i <= 14; ++i)
        expected.push_back(ChannelName(i));
    expected.push_back(L"");
    EXPECT_EQ(buttons(), expected) << "频道3 is no favourite";
    EXPECT_FALSE(IsWindowEnabled(Element(ButtonInPlace(13))));

    SendMessageW(window, WM_COMMAND, kListMenuFirst + 15, 0);
    rightClick(13);
    expected.back() = ChannelName(16);
    EXPECT_EQ(buttons(), expected) << "an empty button takes the current channel";
    EXPECT_EQ(ReadSettingTexts(kFavouritesSetting).value_or(std::vector<std::wstring>()).size(), 14u);

    // The list again, 频道16 now first.
    std::string reordered = SixteenChannels();
    const std::size_t last = reordered.find("#EXTINF:-1 group-title=\"乙组\" tvg-chno");
    ASSERT_NE(last, std::string::npos);
    reordered = "#EXTM3U\n" + reordered.substr(last) + reordered.substr(8, last - 8);
    LoadList(reordered);
    expected.pop_back();
    expected.insert(expected.begin(), ChannelName(16));
    EXPECT_EQ(buttons(), expected);
}

TEST(ListSetting, IsReadBackOnlyAsABoundedTextWithoutNul)
{
    SettingGuard guard(kPlaylistSetting);
    const DWORD number = 7;
    const wchar_t unterminated[] = {L'a', L'.', L'm', L'3', L'u'};
    const wchar_t nulInside[] = L"a\0b.m3u";
    const std::wstring longest(kMostSettingChars, L'x');
    const std::wstring tooLong(kMostSettingChars + 1, L'x');
    struct Case {
        const char *what;
        DWORD type;
        const void *data;
        DWORD bytes;
        const wchar_t *read;  // nullptr: no setting
    };
    const Case cases[] = {
        {"a text", REG_SZ, L"D:\\tv.m3u", 20, L"D:\\tv.m3u"},
        {"without terminator", REG_SZ, unterminated, sizeof(unterminated), L"a.m3u"},
        {"the longest", REG_SZ, longest.c_str(), static_cast<DWORD>((longest.size() + 1) * 2), longest.c_str()},
        {"too long", REG_SZ, tooLong.c_str(), static_cast<DWORD>((tooLong.size() + 1) * 2), nullptr},
        {"a number", REG_DWORD, &number, sizeof(number), nullptr},
        {"an expandable text", REG_EXPAND_SZ, L"%TEMP%\\a.m3u", 26, nullptr},
        {"empty", REG_SZ, L"", 2, nullptr},
        {"an odd size", REG_SZ, L"abc", 5, nullptr},
        {"a NUL inside", REG_SZ, nulInside, sizeof(nulInside), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(guard.Write(c.type, c.data, c.bytes));
        const std::optional<std::wstring> read = ReadSettingText(kPlaylistSetting);
        if (c.read) {
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(*read, c.read);
        } else {
            EXPECT_FALSE(read.has_value()) << win32::WideToUtf8(read.value_or(L""));
        }
    }
}

TEST(CommandLineList, IsTheFirstArgumentWithinTheBound)
{
    const std::wstring tooLong = L"tvdesk.exe " + std::wstring(kMostSettingChars + 1, L'x');
    struct Case {
        std::wstring line;
        std::wstring list;
    };
    const Case cases[] = {
        {L"tvdesk.exe", L""},
        {L"\"C:\\Program Files\\tvdesk.exe\"   ", L""},
        {L"\"C:\\Program Files\\tvdesk.exe\" \"D:\\my lists\\电视.m3u\"", L"D:\\my lists\\电视.m3u"},
        {L"tvdesk.exe http://127.0.0.1/tv.m3u more words", L"http://127.0.0.1/tv.m3u"},
        {tooLong, L""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(win32::WideToUtf8(c.line));
        EXPECT_EQ(ListFromCommandLine(c.line.c_str()), c.list);
    }
}

}  // namespace
