// tvdesk.exe as a user meets it, driven from outside under Wine: the window
// and its elements, channel choice by button and by the regional menu, the
// panel commands, the clock and the shutdown row's start values.
// No test here writes the shutdown row: a due moment would switch the prefix off.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "element_ids.h"
#include "screen_capture.h"
#include "tvdesk_window_fixture.h"

namespace {

using namespace tvdesk;

struct Place {
    int id;
    const char *name;
    int x, y, width, height;
    const wchar_t *text;  // nullptr: not checked here
};

// Stacking order, topmost first: the player area over the tools panel.
const Place kPlayerAndPanel[] = {
    {kLabel1, "标签1", 8, 8, 168, 20, nullptr},
    {kCover, "封面", 0, 0, 504, 420, nullptr},
    {kBrowserBox1, "超文本浏览框1", 0, 0, 504, 420, L""},
    {kLunarCalendar1, "农历月历1", 72, 64, 365, 262, nullptr},
    {kTransparentLabel3, "透明标签3", 24, 16, 80, 24, L"电脑将于"},
    {kDateBox1, "日期框1", 104, 16, 152, 24, nullptr},
    {kEditBox1, "编辑框1", 272, 16, 25, 24, nullptr},
    {kTransparentLabel4, "透明标签4", 296, 16, 25, 24, L"时"},
    {kEditBox2, "编辑框2", 320, 16, 25, 24, nullptr},
    {kTransparentLabel5, "透明标签5", 344, 16, 25, 24, L"分"},
    {kEditBox3, "编辑框3", 368, 16, 25, 24, nullptr},
    {kTransparentLabel6, "透明标签6", 392, 16, 86, 24, L"秒·关 机"},
    {kTransparentLabel7, "透明标签7", 136, 128, 236, 45, L"七 星 彩 选 号 机"},
    {kEditBox4, "编辑框4", 144, 184, 25, 24, L""},
    {kEditBox5, "编辑框5", 176, 184, 25, 24, L""},
    {kEditBox6, "编辑框6", 208, 184, 25, 24, L""},
    {kEditBox7, "编辑框7", 240, 184, 25, 24, L""},
    {kEditBox8, "编辑框8", 272, 184, 25, 24, L""},
    {kEditBox9, "编辑框9", 304, 184, 25, 24, L""},
    {kEditBox10, "编辑框10", 336, 184, 25, 24, L""},
    {kButton31, "按钮31", 144, 224, 218, 30, L" 幸    运     开    始 "},
    {kButton27, "按钮27", 24, 176, 40, 40, L"财富\n软件"},
    {kButton28, "按钮28", 448, 176, 40, 40, L"回到\n电视"},
    {kButton30, "按钮30", 264, 296, 77, 23, L"农历系统"},
};

const Place kRightColumn[] = {
    {kTransparentLabel2, "透明标签2", 504, 16, 165, 20, L"频道选择"},
    {kButton1, "按钮1", 520, 48, 64, 23, L"QTVN-1"},
    {kButton2, "按钮2", 520, 72, 64, 23, L"QTVN-2"},
    {kButton3, "按钮3", 520, 96, 64, 23, L"QTVN-3"},
    {kButton4, "按钮4", 520, 120, 64, 23, L"QTVN-4"},
    {kButton6, "按钮6", 520, 168, 64, 23, L"QTVN-6"},
    {kButton7, "按钮7", 520, 192, 64, 23, L"QTVN-7"},
    {kButton8, "按钮8", 520, 216, 64, 23, L"QTVN-8"},
    {kButton9, "按钮9", 520, 240, 64, 23, L"QTVN-9"},
    {kButton10, "按钮10", 592, 48, 64, 23, L"QTVN-10"},
    {kButton11, "按钮11", 592, 72, 64, 23, L"QTVN-11"},
    {kButton12, "按钮12", 592, 96, 64, 23, L"QTVN-12"},
    {kButton13, "按钮13", 592, 120, 64, 23, L"QTVN-新闻"},
    {kButton14, "按钮14", 592, 144, 64, 23, L"QTVN-少儿"},
    {kButton15, "按钮15", 592, 168, 64, 23, L"QTVN-音乐"},
    {kButton17, "按钮17", 592, 216, 64, 23, L"↓更多↑"},
    {kButton18, "按钮18", 592, 240, 64, 23, L"〓变形〓"},
    {kTime, "time", 512, 288, 150, 25, nullptr},
    {kDate, "日期", 512, 320, 150, 88, nullptr},
};

void CheckPlace(HWND window, HWND element, const Place &place)
{
    SCOPED_TRACE(place.name);
    ASSERT_NE(element, nullptr);
    RECT rect;
    GetWindowRect(element, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT *>(&rect), 2);
    EXPECT_EQ(rect.left, place.x);
    EXPECT_EQ(rect.top, place.y);
    EXPECT_EQ(rect.right - rect.left, place.width);
    EXPECT_EQ(rect.bottom - rect.top, place.height);
    EXPECT_TRUE(IsWindowVisible(element));
}

TEST_F(TvdeskWindow, ShowsEveryElementInPlaceAndStacksThePlayerAreaOverTheToolsPanel)
{
    RECT client;
    GetClientRect(tvdesk.window(), &client);
    EXPECT_EQ(client.right, 671);
    EXPECT_EQ(client.bottom, 420);
    RECT frame;
    GetWindowRect(tvdesk.window(), &frame);
    EXPECT_EQ(frame.left, 50);
    EXPECT_EQ(frame.top, 50);

    HWND previous = nullptr;
    for (const Place &place : kPlayerAndPanel) {
        HWND element = tvdesk.Element(place.id);
        CheckPlace(tvdesk.window(), element, place);
        if (place.text) {
            EXPECT_EQ(tvdesk.Text(place.id), place.text) << place.name;
        }
        // Each element lies below the one listed before it.
        if (previous) {
            bool below = false;
            for (HWND next = GetWindow(previous, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT))
                below = below || next == element;
            EXPECT_TRUE(below) << place.name << " is not stacked below the element before it";
        }
        previous = element;
    }
    for (const Place &place : kRightColumn) {
        CheckPlace(tvdesk.window(), tvdesk.Element(place.id), place);
        if (place.text) {
            EXPECT_EQ(tvdesk.Text(place.id), place.text) << place.name;
        }
    }
    EXPECT_FALSE(tvdesk.Text(kProgramLabel).empty());
    // The WebBrowser control sits in place inside its host.
    HWND control = GetWindow(tvdesk.Element(kPlayer), GW_CHILD);
    ASSERT_NE(control, nullptr) << "the browser control was not activated in its host";
    wchar_t className[64] = {};
    GetClassNameW(control, className, 64);
    EXPECT_STREQ(className, L"Shell Embedding");
    WaitUntil([&] { return !tvdesk.Text(kDate).empty(); }, 3000);
    EXPECT_TRUE(SaveWindowPicture(tvdesk.window(), "tvdesk-start.bmp"));
}

TEST_F(TvdeskWindow, Qtvn3LoadsChannelC3WithKeywordQtvn3AndTakesTheCoverAway)
{
    tvdesk.Click(kButton3);
    ASSERT_TRUE(BrowserShows(ButtonAddress("按钮3"))) << tvdesk.Text(kPlayer).c_str();
    const std::wstring address = tvdesk.Text(kPlayer);
    EXPECT_NE(address.find(L"?channel=qtvn_p2p_c3&&width=480&height=384&ad_local="), std::wstring::npos) << address;
    EXPECT_NE(address.find(L"/aamsz=live_ads/keyword=qtvn3&logo=f&wrating="), std::wstring::npos) << address;
    EXPECT_FALSE(tvdesk.Visible(kCover));
    EXPECT_TRUE(tvdesk.Visible(kPlayer));
    EXPECT_TRUE(tvdesk.Visible(kProgramLabel));
    EXPECT_TRUE(SaveWindowPicture(tvdesk.window(), "tvdesk-channel.bmp"));
}

// Lets the program paint what the last command changed and Wine bring it to
// the screen.
void LetPaint(HWND window)
{
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
    Sleep(500);
}

size_t BytesDiffering(const std::vector<BYTE> &a, const std::vector<BYTE> &b)
{
    size_t differing = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        differing += a[i] != b[i];
    return differing;
}

// 标签1 shows the picture that lies under it: the cover while it is there,
// the window's background after. When a channel takes the cover away, the
// title line must not keep a strip of the cover: it reads as a fresh repaint.
TEST_F(TvdeskWindow, TitleLineKeepsNoStripOfTheCoverOnceTheCoverIsGone)
{
    const RECT title = {8, 8, 8 + 168, 8 + 20};
    LetPaint(tvdesk.window());
    const std::vector<BYTE> overCover = ScreenPixels(tvdesk.window(), title);
    tvdesk.Click(kButton1);
    ASSERT_TRUE(BrowserShows(ButtonAddress("按钮1")));
    ASSERT_FALSE(tvdesk.Visible(kCover));
    LetPaint(tvdesk.window());
    const std::vector<BYTE> afterChoice = ScreenPixels(tvdesk.window(), title);
    RedrawWindow(tvdesk.Element(kProgramLabel), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    LetPaint(tvdesk.window());
    const std::vector<BYTE> repainted = ScreenPixels(tvdesk.window(), title);
    ASSERT_FALSE(repainted.empty()) << "the screen could not be read";
    ASSERT_GT(BytesDiffering(overCover, repainted), repainted.size() / 4)
        << "the cover and the background look alike under the title line: this test would show nothing";
    EXPECT_EQ(BytesDiffering(afterChoice, repainted), 0u);
}

// Pixels of the menu skin's frame colour on a button, as the screen shows it.
size_t MarkPixels(const TvdeskProcess &tvdesk, int id)
{
    RECT place = {};
    GetWindowRect(tvdesk.Element(id), &place);
    MapWindowPoints(nullptr, tvdesk.window(), reinterpret_cast<POINT *>(&place), 2);
    const std::vector<BYTE> pixels = ScreenPixels(tvdesk.window(), place);
    const BYTE pink[3] = {0xC0, 0x80, 0xFF};  // blue, green, red
    size_t count = 0;
    for (size_t i = 0; i + 3 <= pixels.size(); i += 3)
        count += std::equal(pink, pink + 3, pixels.begin() + static_cast<std::ptrdiff_t>(i)) ? 1 : 0;
    return count;
}

// The current channel's button carries the skin's frame until another
// channel is chosen, whichever way: a click, a key, the regional menu.
TEST_F(TvdeskWindow, TheCurrentChannelsButtonIsMarked)
{
    LetPaint(tvdesk.window());
    EXPECT_EQ(MarkPixels(tvdesk, kButton3), 0u) << "no channel is chosen at start";
    tvdesk.Click(kButton3);
    ASSERT_TRUE(BrowserShows(ButtonAddress("按钮3")));
    LetPaint(tvdesk.window());
    EXPECT_GT(MarkPixels(tvdesk, kButton3), 40u);
    EXPECT_EQ(MarkPixels(tvdesk, kButton4), 0u);

    ASSERT_TRUE(tvdesk.PressKeys("Next"));
    ASSERT_TRUE(BrowserShows(ButtonAddress("按钮4")));
    LetPaint(tvdesk.window());
    EXPECT_GT(MarkPixels(tvdesk, kButton4), 40u);
    EXPECT_EQ(MarkPixels(tvdesk, kButton3), 0u);
    EXPECT_TRUE(SaveWindowPicture(tvdesk.window(), "tvdesk-current-channel.bmp"));

    HWND menu = tvdesk.ClickForMenu(kRegionalMenuButton);
    ASSERT_NE(menu, nullptr);
    tvdesk.ChooseMenuEntry(menu, 0);
    ASSERT_TRUE(BrowserShows(Wide(ChannelAddress(kRegionalChannels[0]))));
    LetPaint(tvdesk.window());
    EXPECT_EQ(MarkPixels(tvdesk, kButton4), 0u) << "a regional channel has no button to mark";
}

TEST_F(TvdeskWindow, EveryChannelButtonLoadsItsOwnPageEvenWhenChosenAgain)
{
    for (const Place &place : kRightColumn) {
        const ChannelEntry *channel = FindButtonChannel(place.name);
        if (!channel)
            continue;
        SCOPED_TRACE(place.name);
        tvdesk.Click(place.id);
        EXPECT_EQ(tvdesk.Text(place.id), Wide(channel->caption));
        EXPECT_TRUE(BrowserShows(Wide(ChannelAddress(*channel))));
    }
    tvdesk.Click(kButton14);
    tvdesk.Click(kButton14);
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮14")));
}

// The menu "地方卫视" is driven with the keyboard: choosing the n-th entry
// must load the n-th regional channel, and going down once more than there
// are entries comes back to the first, so the menu holds exactly 31 entries.
TEST_F(TvdeskWindow, RegionalMenuOffersTheThirtyOneChannelsInOrder)
{
    for (size_t i = 0; i < kRegionalChannelCount; ++i) {
        SCOPED_TRACE(kRegionalChannels[i].caption);
        HWND menu = tvdesk.ClickForMenu(kRegionalMenuButton);
        ASSERT_NE(menu, nullptr) << "no pop-up menu";
        tvdesk.ChooseMenuEntry(menu, static_cast<int>(i));
        EXPECT_TRUE(BrowserShows(Wide(ChannelAddress(kRegionalChannels[i])))) << tvdesk.Text(kPlayer).size();
    }
    EXPECT_FALSE(tvdesk.Visible(kCover));

    tvdesk.Click(kButton1);
    HWND menu = tvdesk.ClickForMenu(kRegionalMenuButton);
    ASSERT_NE(menu, nullptr);
    tvdesk.ChooseMenuEntry(menu, static_cast<int>(kRegionalChannelCount));
    EXPECT_TRUE(BrowserShows(Wide(ChannelAddress(kRegionalChannels[0]))));
}

// The title names the channel, chosen by a button or in the regional menu;
// the menu stands in columns, short enough for a small screen.
TEST_F(TvdeskWindow, TheTitleNamesTheChannelChosenByAButtonOrTheRegionalMenu)
{
    const auto title = [&] {
        wchar_t text[128] = {};
        GetWindowTextW(tvdesk.window(), text, 128);
        return std::wstring(text);
    };
    EXPECT_EQ(title(), L"QTVN 网络电视");
    tvdesk.Click(kButton13);
    EXPECT_TRUE(WaitUntil([&] { return title() == L"QTVN 网络电视 - QTVN-新闻"; }, 5000)) << title().size();
    HWND menu = tvdesk.ClickForMenu(kRegionalMenuButton);
    ASSERT_NE(menu, nullptr);
    RECT place = {};
    GetWindowRect(menu, &place);
    EXPECT_LT(place.bottom - place.top, 330) << "one long column";
    EXPECT_GT(place.right - place.left, 3 * 60) << "not three columns";
    tvdesk.ChooseMenuEntry(menu, 14);
    ASSERT_TRUE(BrowserShows(Wide(ChannelAddress(kRegionalChannels[14]))));
    EXPECT_EQ(title(), L"QTVN 网络电视 - 江苏卫视");
}

// A window of this process over tvdesk's, in front: what a second start
// must bring tvdesk before. Destroyed on every path.
struct CoveringWindow {
    explicit CoveringWindow(HWND over)
    {
        RECT place = {};
        GetWindowRect(over, &place);
        window = CreateWindowExW(0, L"STATIC", L"cover", WS_POPUP | WS_VISIBLE | WS_BORDER, place.left, place.top,
                                 place.right - place.left, place.bottom - place.top, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        if (window)
            SetForegroundWindow(window);
    }
    ~CoveringWindow()
    {
        if (window)
            DestroyWindow(window);
    }
    CoveringWindow(const CoveringWindow &) = delete;
    CoveringWindow &operator=(const CoveringWindow &) = delete;
    HWND window = nullptr;
};

// WaitUntil, with this thread's windows answering their messages meanwhile.
bool PumpedUntil(const std::function<bool()> &condition, DWORD milliseconds)
{
    return WaitUntil(
        [&] {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
            return condition();
        },
        milliseconds);
}

// Whether `upper` lies above `lower` among the top-level windows.
bool Above(HWND upper, HWND lower)
{
    for (HWND next = GetWindow(upper, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT))
        if (next == lower)
            return true;
    return false;
}

// A second start leaves the first window alone on screen, restored and in
// front, whether it was minimized or only covered by another program's
// window, and ends at once.
TEST_F(TvdeskWindow, ASecondStartBringsTheFirstWindowForwardAndEnds)
{
    for (const bool minimized : {true, false}) {
        SCOPED_TRACE(minimized ? "minimized" : "covered");
        std::unique_ptr<CoveringWindow> cover;
        if (minimized) {
            ShowWindow(tvdesk.window(), SW_MINIMIZE);
            ASSERT_TRUE(WaitUntil([&] { return IsIconic(tvdesk.window()) != FALSE; }, 5000));
        } else {
            cover = std::make_unique<CoveringWindow>(tvdesk.window());
            ASSERT_NE(cover->window, nullptr);
            ASSERT_TRUE(PumpedUntil([&] { return GetForegroundWindow() == cover->window; }, 5000));
            ASSERT_TRUE(Above(cover->window, tvdesk.window()));
        }
        TvdeskProcess second;
        ASSERT_TRUE(second.Launch(TVDESK_EXE));
        EXPECT_EQ(second.WaitForExit(15000), 0);
        EXPECT_TRUE(PumpedUntil([&] { return !IsIconic(tvdesk.window()); }, 5000)) << "still minimized";
        EXPECT_TRUE(PumpedUntil([&] { return GetForegroundWindow() == tvdesk.window(); }, 5000)) << "not in front";
        if (cover) {
            EXPECT_TRUE(Above(tvdesk.window(), cover->window)) << "still covered";
        }
    }
    int windows = 0;
    for (HWND w = FindWindowW(kMainWindowClass, nullptr); w; w = FindWindowExW(nullptr, w, kMainWindowClass, nullptr))
        ++windows;
    EXPECT_EQ(windows, 1);
    tvdesk.Click(kButton2);
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮2"))) << "the first goes on";
}

TEST_F(TvdeskWindow, XinjiangFromTheMenuLoadsFormC)
{
    HWND menu = tvdesk.ClickForMenu(kRegionalMenuButton);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(SaveWindowPicture(menu, "tvdesk-regional-menu.bmp"));
    tvdesk.ChooseMenuEntry(menu, 28);
    ASSERT_TRUE(BrowserShows(Wide(ChannelAddress(kRegionalChannels[28]))));
    const std::wstring address = tvdesk.Text(kPlayer);
    EXPECT_NE(address.find(L"?channel=qtvn_p2p_hdxinjiang&width=480&height=384&ad_local="), std::wstring::npos);
    EXPECT_EQ(address.substr(address.size() - 24), L"/keyword=xinjiang&logo=f");
}

TEST_F(TvdeskWindow, TransformTwiceUncoversTheToolsPanelAndBackToTvShowsTheCoverAgain)
{
    tvdesk.Click(kToolsButton);
    tvdesk.Click(kToolsButton);
    EXPECT_FALSE(tvdesk.Visible(kProgramLabel));
    EXPECT_FALSE(tvdesk.Visible(kCover));
    EXPECT_FALSE(tvdesk.Visible(kPlayer));
    for (int id : {kCalendar, kShutdownDate, kShutdownHour, kLotteryButton, kCalendarHideButton, kBackToPlayerButton})
        EXPECT_TRUE(tvdesk.Visible(id)) << id;
    WaitUntil([&] { return !tvdesk.Text(kDate).empty(); }, 3000);
    EXPECT_TRUE(SaveWindowPicture(tvdesk.window(), "tvdesk-tools-panel.bmp"));

    tvdesk.Click(kBackToPlayerButton);
    EXPECT_TRUE(tvdesk.Visible(kPlayer));
    EXPECT_TRUE(tvdesk.Visible(kProgramLabel));
    EXPECT_TRUE(tvdesk.Visible(kCover)) << "no channel was chosen: the cover comes back";
    EXPECT_EQ(tvdesk.Text(kPlayer), L"") << "no page was chosen";
}

// A channel chosen while the tools panel is in front, by a button or the
// regional menu, brings the player back to show it.
TEST_F(TvdeskWindow, AChannelChosenInTheToolsPanelBringsThePlayerBack)
{
    tvdesk.Click(kToolsButton);
    tvdesk.Click(kButton13);
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮13")));
    EXPECT_TRUE(tvdesk.Visible(kPlayer));
    EXPECT_TRUE(tvdesk.Visible(kProgramLabel));
    EXPECT_FALSE(tvdesk.Visible(kCover));

    tvdesk.Click(kToolsButton);
    ASSERT_FALSE(tvdesk.Visible(kPlayer));
    EXPECT_TRUE(ChooseRegionalChannel(0));
    EXPECT_TRUE(WaitUntil([&] { return tvdesk.Visible(kPlayer); }, 5000));
    EXPECT_TRUE(tvdesk.Visible(kProgramLabel));
    EXPECT_FALSE(tvdesk.Visible(kCover));
}

TEST_F(TvdeskWindow, CalendarButtonsHideAndShowTheCalendar)
{
    tvdesk.Click(kToolsButton);
    tvdesk.Click(kCalendarHideButton);
    EXPECT_FALSE(tvdesk.Visible(kCalendar));
    EXPECT_TRUE(tvdesk.Visible(kCalendarShowButton));
    tvdesk.Click(kLotteryButton);
    EXPECT_TRUE(SaveWindowPicture(tvdesk.window(), "tvdesk-lottery.bmp"));
    tvdesk.Click(kCalendarShowButton);
    EXPECT_TRUE(tvdesk.Visible(kCalendar));
    tvdesk.Click(kCalendarHideButton);
    tvdesk.Click(kCalendarHideButton);
    EXPECT_FALSE(tvdesk.Visible(kCalendar));
}

// Each box holds a letter before each press, so a box the press left alone
// shows.
TEST_F(TvdeskWindow, LotteryWritesOneDigitIntoEachOfTheSevenBoxesAtEveryPress)
{
    tvdesk.Click(kToolsButton);
    tvdesk.Click(kCalendarHideButton);  // the calendar covers the picker
    const int boxes[] = {kLotteryDigit1, kLotteryDigit2, kLotteryDigit3, kLotteryDigit4,
                         kLotteryDigit5, kLotteryDigit6, kLotteryDigit7};
    for (int press = 0; press < 3; ++press) {
        for (int id : boxes) {
            SendMessageW(tvdesk.Element(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"x"));
            ASSERT_EQ(tvdesk.Text(id), L"x");
        }
        tvdesk.Click(kLotteryButton);
        for (int id : boxes) {
            const std::wstring text = tvdesk.Text(id);
            ASSERT_EQ(text.size(), 1u) << "box " << id << " press " << press;
            EXPECT_TRUE(std::iswdigit(text[0])) << "box " << id << " press " << press << " holds " << text.c_str();
        }
    }
}

bool IsClockText(const std::wstring &text)
{
    if (text.size() != 8 || text[2] != L':' || text[5] != L':')
        return false;
    for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u})
        if (!std::iswdigit(text[i]))
            return false;
    return true;
}

int SecondsOfDay(const std::wstring &clock)
{
    return std::stoi(clock.substr(0, 2)) * 3600 + std::stoi(clock.substr(3, 2)) * 60 + std::stoi(clock.substr(6, 2));
}

TEST_F(TvdeskWindow, ClockAndDatePanelAreWrittenWithinTwoSecondsOfStart)
{
    ASSERT_TRUE(WaitUntil([&] { return !tvdesk.Text(kTime).empty() && !tvdesk.Text(kDate).empty(); }, 2500));
    const std::wstring clock = tvdesk.Text(kTime);
    ASSERT_TRUE(IsClockText(clock)) << clock.c_str();
    SYSTEMTIME now;
    GetLocalTime(&now);
    int difference = now.wHour * 3600 + now.wMinute * 60 + now.wSecond - SecondsOfDay(clock);
    if (difference < 0)
        difference += 86400;  // the clock was read before midnight
    EXPECT_LE(difference, 2) << clock.c_str();
    const std::wstring panel = tvdesk.Text(kDate);
    EXPECT_EQ(panel.substr(0, 2), L"★★");
    EXPECT_NE(panel.find(L"\r\n\r\n农历"), std::wstring::npos);
    EXPECT_NE(panel.find(L"星期"), std::wstring::npos);
}

ULONGLONG Seconds(const SYSTEMTIME &time)
{
    FILETIME file;
    SystemTimeToFileTime(&time, &file);
    return ((static_cast<ULONGLONG>(file.dwHighDateTime) << 32) | file.dwLowDateTime) / 10000000ull;
}

TEST_F(TvdeskWindow, ShutdownRowStartsThreeMinutesInThePastWithoutLeadingZeros)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    SYSTEMTIME moment = {};
    ASSERT_TRUE(tvdesk.DateBoxTime(kShutdownDate, moment));
    const int fields[] = {kShutdownHour, kShutdownMinute, kShutdownSecond};
    WORD values[3];
    for (int i = 0; i < 3; ++i) {
        const std::wstring text = tvdesk.Text(fields[i]);
        ASSERT_FALSE(text.empty());
        values[i] = static_cast<WORD>(std::stoi(text));
        EXPECT_EQ(text, std::to_wstring(values[i])) << "no leading zero";
    }
    moment.wHour = values[0];
    moment.wMinute = values[1];
    moment.wSecond = values[2];
    moment.wMilliseconds = 0;
    // The program read its clock between the two readings here; a second of
    // slack each way for the parts of seconds cut off.
    const long long shown = static_cast<long long>(Seconds(moment));
    EXPECT_GE(shown, static_cast<long long>(Seconds(started)) - 180 - 1);
    EXPECT_LE(shown, static_cast<long long>(Seconds(now)) - 180 + 1);
}

TEST_F(TvdeskWindow, ExtraMenuMinimizesTheWindow)
{
    HWND menu = tvdesk.PressForMenu(kExtraMenuLabel);
    ASSERT_NE(menu, nullptr) << "频道选择 opened no menu";
    tvdesk.ChooseMenuEntry(menu, 1);
    EXPECT_TRUE(WaitUntil([&] { return IsIconic(tvdesk.window()) != FALSE; }, 5000));
}

// No messenger is registered under Wine: the program goes on without a word.
TEST_F(TvdeskWindow, ContactTheAuthorReportsNothingAndTheWindowGoesOn)
{
    HWND menu = tvdesk.PressForMenu(kExtraMenuLabel);
    ASSERT_NE(menu, nullptr) << "频道选择 opened no menu";
    EXPECT_TRUE(SaveWindowPicture(menu, "tvdesk-extra-menu.bmp"));
    tvdesk.ChooseMenuEntry(menu, 2);
    Sleep(1000);
    DWORD_PTR ignored = 0;
    EXPECT_TRUE(SendMessageTimeoutW(tvdesk.window(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored));
    EXPECT_EQ(tvdesk.WaitForExit(0), -1) << "the program ended";
    EXPECT_EQ(FindWindowW(L"#32770", nullptr), nullptr) << "a message box appeared";
    tvdesk.Click(kButton2);
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮2")));
}

TEST_F(TvdeskWindow, ExtraMenuClosesTheProgramWithExitCodeZero)
{
    HWND menu = tvdesk.PressForMenu(kExtraMenuLabel);
    ASSERT_NE(menu, nullptr) << "频道选择 opened no menu";
    tvdesk.ChooseMenuEntry(menu, 0);
    EXPECT_EQ(tvdesk.WaitForExit(10000), 0);
}

}  // namespace
