// The main window in this process, with a clock the test sets and a power-off
// that only counts: the fonts, colours and cursor of the layout's texts, the
// shutdown row as the window's own tick checks it, the system menu's items,
// and a failed page loaded again on the retry clock the test moves.
#include <gtest/gtest.h>

#include <windows.h>
#include <exdisp.h>
#include <ole2.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "channel_address.h"
#include "element_ids.h"
#include "lunar_month_view.h"
#include "main_window_fixture.h"
#include "wide_text.h"
#include "window_text.h"
#include "zoom_recorder.h"

namespace {

using main_window_fixture::PumpMessages;
using tvdesk::CivilDateTime;

// A memory DC that the window's WM_CTLCOLORSTATIC answer is painted into.
struct MemoryDc {
    HDC dc = CreateCompatibleDC(nullptr);
    ~MemoryDc() { DeleteDC(dc); }
};

constexpr COLORREF kPlatformDefault = CLR_INVALID;

// The calendar's key popup, for a day of any column, shows below the
// calendar and covers neither a day nor the date panel, which lies level
// with the calendar's bottom to the right of it: every day of February 2027,
// whose texts carry 休 or 班 and a pentad besides.
TEST_F(MainWindowTest, TheCalendarsKeyPopupCoversNeitherADayNorTheDatePanel)
{
    SendMessageW(window, WM_COMMAND, tvdesk::kToolsButton, 0);
    HWND calendar = Element(tvdesk::kCalendar);
    ASSERT_TRUE(IsWindowVisible(calendar));
    ASSERT_TRUE(SendMessageW(calendar, LMV_SETMONTH, 2027, 2));
    SetFocus(calendar);
    HWND popup = reinterpret_cast<HWND>(SendMessageW(calendar, LMV_GETTOOLTIPS, 0, 0));
    ASSERT_NE(nullptr, popup);
    RECT panel = {};
    ASSERT_TRUE(GetWindowRect(Element(tvdesk::kDate), &panel));
    for (int day = 1; day <= 28; ++day) {
        SendMessageW(calendar, WM_KEYDOWN, day == 1 ? VK_HOME : VK_RIGHT, 0);
        ASSERT_EQ(day, SendMessageW(calendar, LMV_GETSELDAY, 0, 0));
        ASSERT_TRUE(IsWindowVisible(popup)) << day;
        RECT shown = {}, common = {};
        GetWindowRect(popup, &shown);
        EXPECT_FALSE(IntersectRect(&common, &shown, &panel)) << "day " << day << ": the popup covers the date panel";
        for (int other = 1; other <= 28; ++other) {
            RECT cell = {};
            ASSERT_TRUE(SendMessageW(calendar, LMV_GETDAYRECT, static_cast<WPARAM>(other), reinterpret_cast<LPARAM>(&cell)));
            MapWindowPoints(calendar, nullptr, reinterpret_cast<POINT *>(&cell), 2);
            EXPECT_FALSE(IntersectRect(&common, &shown, &cell)) << "day " << day << ": the popup covers " << other;
        }
    }
}

// The table of fonts and colours of the layout's texts.
TEST_F(MainWindowTest, TextsHaveTheFontsAndColoursOfTheLayout)
{
    const struct {
        int id;
        const char *name;
        COLORREF text;
        COLORREF background;    // kPlatformDefault: none of its own (drawn on the window)
        const wchar_t *face;    // nullptr: the platform's default font, not checked
        int height;             // character height in pixels
        bool bold;
    } kTexts[] = {
        {tvdesk::kLabel1, "标签1", RGB(0xFF, 0xFF, 0x00), kPlatformDefault, nullptr, 0, false},
        {tvdesk::kTime, "time", RGB(0x00, 0xFF, 0x00), RGB(0x00, 0x00, 0x00), L"Arial Black", 21, false},
        {tvdesk::kDate, "日期", RGB(0xFF, 0x00, 0x00), kPlatformDefault, nullptr, 0, false},
        {tvdesk::kTransparentLabel2, "透明标签2", RGB(0xFF, 0x00, 0x80), kPlatformDefault, L"宋体", 15, true},
        {tvdesk::kTransparentLabel3, "透明标签3", RGB(0xFF, 0xFF, 0x00), kPlatformDefault, L"宋体", 16, true},
        {tvdesk::kTransparentLabel4, "透明标签4", RGB(0xFF, 0x00, 0x00), kPlatformDefault, L"宋体", 16, true},
        {tvdesk::kTransparentLabel5, "透明标签5", RGB(0x00, 0xFF, 0x00), kPlatformDefault, L"宋体", 16, true},
        {tvdesk::kTransparentLabel6, "透明标签6", RGB(0x00, 0x00, 0xFF), kPlatformDefault, L"宋体", 16, true},
        {tvdesk::kTransparentLabel7, "透明标签7", RGB(0x80, 0x00, 0x80), kPlatformDefault, L"楷体_GB2312", 24, true},
    };
    for (const auto &t : kTexts) {
        SCOPED_TRACE(t.name);
        MemoryDc paint;
        SetTextColor(paint.dc, RGB(1, 2, 3));
        SetBkColor(paint.dc, RGB(4, 5, 6));
        SetBkMode(paint.dc, OPAQUE);
        const LRESULT brush = SendMessageW(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(paint.dc),
                                           reinterpret_cast<LPARAM>(Element(t.id)));
        EXPECT_NE(brush, 0) << "the window paints the label's background itself";
        EXPECT_EQ(GetTextColor(paint.dc), t.text);
        if (t.background == kPlatformDefault) {
            EXPECT_EQ(GetBkMode(paint.dc), TRANSPARENT);
        } else {
            EXPECT_EQ(GetBkMode(paint.dc), OPAQUE);
            EXPECT_EQ(GetBkColor(paint.dc), t.background);
        }
        if (t.face) {
            LOGFONTW font = {};
            const auto handle = reinterpret_cast<HFONT>(SendMessageW(Element(t.id), WM_GETFONT, 0, 0));
            ASSERT_NE(handle, nullptr);
            ASSERT_EQ(GetObjectW(handle, sizeof(font), &font), static_cast<int>(sizeof(font)));
            EXPECT_STREQ(font.lfFaceName, t.face);
            EXPECT_EQ(font.lfHeight, -t.height) << "a negative height asks for the character height";
            EXPECT_EQ(font.lfWeight >= FW_BOLD, t.bold);
        }
    }

    const struct {
        int id;
        int height;
    } kBoxes[] = {
        {tvdesk::kShutdownHour, 12},  {tvdesk::kShutdownMinute, 12}, {tvdesk::kShutdownSecond, 12},
        {tvdesk::kLotteryDigit1, 12}, {tvdesk::kLotteryDigit2, 12},  {tvdesk::kLotteryDigit3, 12},
        {tvdesk::kLotteryDigit4, 12}, {tvdesk::kLotteryDigit5, 12},  {tvdesk::kLotteryDigit6, 12},
        {tvdesk::kLotteryDigit7, 12}, {tvdesk::kShutdownDate, 16},
    };
    for (const auto &box : kBoxes) {
        LOGFONTW font = {};
        const auto handle = reinterpret_cast<HFONT>(SendMessageW(Element(box.id), WM_GETFONT, 0, 0));
        ASSERT_NE(handle, nullptr) << box.id;
        ASSERT_EQ(GetObjectW(handle, sizeof(font), &font), static_cast<int>(sizeof(font)));
        EXPECT_STREQ(font.lfFaceName, L"宋体") << box.id;
        EXPECT_EQ(font.lfHeight, -box.height) << box.id;
        EXPECT_GE(font.lfWeight, FW_BOLD) << box.id;
    }
}

TEST_F(MainWindowTest, TheHandCursorShowsOverTheChannelChoiceLabelOnly)
{
    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    for (int id : {tvdesk::kProgramLabel, tvdesk::kTime, tvdesk::kButton1, tvdesk::kTransparentLabel3}) {
        EXPECT_FALSE(SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(Element(id)),
                                  MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)))
            << id;
        EXPECT_NE(GetCursor(), hand) << id;
    }
    EXPECT_TRUE(SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(Element(tvdesk::kExtraMenuLabel)),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), hand);
}

// The window was created at 01:30 on the night daylight saving ends, so its
// shutdown row holds 01:27. At 02:00 the clock shows 01:00 again and passes
// 01:27 a second time: the start values must not fire. A moment entered
// ahead then fires once, also when no tick falls on its second: it brings up
// the warning, which switches off only when its countdown ends.
TEST_F(MainWindowTest, TheTickFiresOnlyAMomentEnteredAfterTheStartAndOnlyOnce)
{
    wchar_t text[8] = {};
    GetWindowTextW(Element(tvdesk::kShutdownMinute), text, 8);
    ASSERT_STREQ(text, L"27");
    TickFor({2023, 10, 29, 1, 30, 1}, 60);
    TickFor({2023, 10, 29, 1, 0, 0}, 40 * 60);
    EXPECT_EQ(Warning(), nullptr) << "the start values fired";

    SetDlgItemTextW(window, tvdesk::kShutdownHour, L"1");
    SetDlgItemTextW(window, tvdesk::kShutdownMinute, L"45");
    SetDlgItemTextW(window, tvdesk::kShutdownSecond, L"0");
    TickFor({2023, 10, 29, 1, 40, 0}, 5 * 60);  // up to 01:44:59
    EXPECT_EQ(Warning(), nullptr);
    TickFor({2023, 10, 29, 1, 45, 1}, 60);  // the tick of 01:45:00 is missed
    EXPECT_TRUE(CancelWarning()) << "no warning came";
    TickFor({2023, 10, 29, 1, 40, 0}, 10 * 60);  // the clock set back over it
    EXPECT_EQ(Warning(), nullptr);
    EXPECT_EQ(power.calls, 0);
}

// Typing moves the fields one key at a time while the tick reads them: with
// hour 2 and second 40 in place, the "0" of minute "05" typed at 02:00:39
// makes 02:00:40 for a moment. Only the finished moment may switch off.
TEST_F(MainWindowTest, AHalfTypedMinuteNeverSwitchesOff)
{
    TickFor({2023, 10, 29, 1, 30, 1}, 29 * 60);
    SetDlgItemTextW(window, tvdesk::kShutdownHour, L"2");
    SetDlgItemTextW(window, tvdesk::kShutdownMinute, L"");
    SetDlgItemTextW(window, tvdesk::kShutdownSecond, L"40");
    TickFor({2023, 10, 29, 1, 59, 1}, 99);  // up to 02:00:39
    SetDlgItemTextW(window, tvdesk::kShutdownMinute, L"0");
    TickAt({2023, 10, 29, 2, 0, 40});
    EXPECT_EQ(Warning(), nullptr) << "the half-typed minute fired";
    SetDlgItemTextW(window, tvdesk::kShutdownMinute, L"05");
    TickFor({2023, 10, 29, 2, 0, 41}, 299);  // up to 02:05:39
    EXPECT_EQ(Warning(), nullptr);
    TickAt({2023, 10, 29, 2, 5, 40});
    EXPECT_TRUE(CancelWarning()) << "the finished moment fires when it comes";
    EXPECT_EQ(power.calls, 0);
}

bool Topmost(HWND window)
{
    return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

BOOL CALLBACK CollectOwned(HWND window, LPARAM parameter)
{
    auto *owned = reinterpret_cast<std::vector<HWND> *>(parameter);
    if (GetWindow(window, GW_OWNER) == owned->front())
        owned->push_back(window);
    return TRUE;
}

// The windows `owner` owns (the date box's drop-down calendar, the calendar's tooltip).
std::vector<HWND> OwnedBy(HWND owner)
{
    std::vector<HWND> owned = {owner};
    EnumThreadWindows(GetCurrentThreadId(), CollectOwned, reinterpret_cast<LPARAM>(&owned));
    owned.erase(owned.begin());
    std::sort(owned.begin(), owned.end());
    return owned;
}

// The items follow a separator at the end of the system menu.
TEST_F(MainWindowTest, TheSystemMenuEndsWithAlwaysOnTopWhichChecksAndSetsTopmostAndFullScreen)
{
    HMENU menu = GetSystemMenu(window, FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 3);
    EXPECT_EQ(GetMenuState(menu, count - 3, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    const struct {
        int position;
        int id;
        const wchar_t *text;
    } kItems[] = {{count - 2, tvdesk::kSystemAlwaysOnTop, L"总在最前"},
                  {count - 1, tvdesk::kSystemFullScreen, L"全屏 (F11)"}};
    for (const auto &item : kItems) {
        wchar_t text[32] = {};
        GetMenuStringW(menu, item.position, text, 32, MF_BYPOSITION);
        EXPECT_STREQ(text, item.text);
        EXPECT_EQ(static_cast<int>(GetMenuItemID(menu, item.position)), item.id);
    }

    const auto checked = [&] {
        return (GetMenuState(menu, tvdesk::kSystemAlwaysOnTop, MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    EXPECT_FALSE(checked());
    EXPECT_FALSE(Topmost(window));
    const std::vector<HWND> owned = OwnedBy(window);
    EXPECT_FALSE(owned.empty());
    for (bool on : {true, false, true}) {
        SendMessageW(window, WM_SYSCOMMAND, tvdesk::kSystemAlwaysOnTop, 0);
        EXPECT_EQ(checked(), on);
        EXPECT_EQ(Topmost(window), on);
        EXPECT_EQ(OwnedBy(window), owned) << "the window keeps what it owns";
    }
}

RECT ScreenRect(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

// A monitor that changes while the window is full: the window and the player
// fill what the monitor is now.
TEST_F(MainWindowTest, FullScreenFillsTheMonitorAgainWhenTheDisplayChanges)
{
    const RECT before = ScreenRect(window);
    SendMessageW(window, WM_SYSCOMMAND, tvdesk::kSystemFullScreen, 0);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor));
    const RECT full = ScreenRect(window);
    EXPECT_TRUE(EqualRect(&monitor.rcMonitor, &full));

    // As if the resolution had changed under the window.
    SetWindowPos(window, nullptr, 10, 20, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    tvdesk::PlaceBrowserBox(state.browser, RECT{0, 0, 300, 200});
    SendMessageW(window, WM_DISPLAYCHANGE, 32, MAKELPARAM(monitor.rcMonitor.right, monitor.rcMonitor.bottom));
    const RECT filled = ScreenRect(window);
    const RECT player = ScreenRect(Element(tvdesk::kPlayer));
    EXPECT_TRUE(EqualRect(&monitor.rcMonitor, &filled));
    EXPECT_TRUE(EqualRect(&monitor.rcMonitor, &player));

    SendMessageW(window, WM_SYSCOMMAND, tvdesk::kSystemFullScreen, 0);
    const RECT after = ScreenRect(window);
    EXPECT_TRUE(EqualRect(&before, &after));
    SendMessageW(window, WM_DISPLAYCHANGE, 32, MAKELPARAM(monitor.rcMonitor.right, monitor.rcMonitor.bottom));
    const RECT still = ScreenRect(window);
    EXPECT_TRUE(EqualRect(&before, &still)) << "outside full screen a display change moves nothing";
}

// The real control fails every page here (no network): its reports come from
// the message queue, and the test's clock says when a retry is due.
class PageRetryTest : public MainWindowTest {
protected:
    // The window classes stay registered from the suite before.
    static void SetUpTestSuite() { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }

    void Choose(int id) { SendMessageW(window, WM_COMMAND, id, 0); }

    // Pumps messages until `condition` holds, at most five seconds.
    bool Pumped(const std::function<bool()> &condition)
    {
        const DWORD start = GetTickCount();
        while (!condition()) {
            if (GetTickCount() - start > 5000)
                return false;
            PumpMessages();
            Sleep(10);
        }
        return true;
    }
    bool FailureReported()
    {
        return Pumped([&] { return state.pageRetry.waiting; });
    }
    // The retry timer as it comes at the test clock's time.
    void RetryTimer() { SendMessageW(window, WM_TIMER, tvdesk::kPageRetryTimer, 0); }
    std::wstring Address() const { return win32::ReadWindowText(Element(tvdesk::kPlayer)); }
    std::wstring ChannelAddress(const char *trigger) const
    {
        return win32::Utf8ToWide(tvdesk::ChannelAddress(*tvdesk::FindButtonChannel(trigger)));
    }
    // Another page in the control, sent past the box, whose outcome the box
    // does not await: a retry then shows as the channel's page coming back.
    void Elsewhere()
    {
        BSTR address = SysAllocString(L"http://elsewhere.example/");
        VARIANT empty;
        VariantInit(&empty);
        ASSERT_TRUE(SUCCEEDED(state.browser.browser->Navigate(address, &empty, &empty, &empty, &empty)));
        SysFreeString(address);
        ASSERT_TRUE(Pumped([&] { return Address() == L"http://elsewhere.example/"; }));
    }
};

TEST_F(PageRetryTest, AFailedPageIsLoadedAgainOnTheScheduleAndAtMostTenTimes)
{
    Choose(tvdesk::kButton3);
    const std::wstring page = ChannelAddress("按钮3");
    std::vector<std::uint64_t> waits;
    while (FailureReported()) {
        waits.push_back(state.pageRetry.dueAt - ticks.now);
        ticks.now = state.pageRetry.dueAt - 1;
        RetryTimer();
        ASSERT_EQ(state.pageRetry.made, static_cast<int>(waits.size()) - 1) << "a retry before its time";
        Elsewhere();
        ticks.now += 1;
        RetryTimer();
        ASSERT_EQ(state.pageRetry.made, static_cast<int>(waits.size()));
        ASSERT_TRUE(Pumped([&] { return Address() == page; })) << "retry " << waits.size();
        ASSERT_LE(waits.size(), 10u) << "retried past ten";
    }
    EXPECT_EQ(waits, (std::vector<std::uint64_t>{5000, 10000, 20000, 40000, 60000, 60000, 60000, 60000, 60000,
                                                  60000}));
}

TEST_F(PageRetryTest, AChannelChoiceOrTheToolsPanelStopsTheRetryAndALoadedPageEndsIt)
{
    // The first retry of QTVN-3 is made: a second would wait ten seconds.
    Choose(tvdesk::kButton3);
    ASSERT_TRUE(FailureReported());
    ticks.now = state.pageRetry.dueAt;
    RetryTimer();
    ASSERT_EQ(state.pageRetry.made, 1);
    Choose(tvdesk::kButton4);
    ASSERT_TRUE(FailureReported()) << "the new channel's own failure";
    EXPECT_EQ(state.pageRetry.made, 0);
    EXPECT_EQ(state.pageRetry.dueAt - ticks.now, 5000u) << "the schedule starts again";

    Choose(tvdesk::kToolsButton);
    EXPECT_FALSE(state.pageRetry.waiting) << "the player was left";
    ticks.now += 60000;
    RetryTimer();
    EXPECT_EQ(state.pageRetry.made, 0);
    // Chosen from the tools panel: the player comes back to show it, and its
    // failure is retried as any other.
    Choose(tvdesk::kButton13);
    EXPECT_TRUE(IsWindowVisible(Element(tvdesk::kPlayer)));
    EXPECT_TRUE(FailureReported());

    Choose(tvdesk::kButton1);
    ASSERT_TRUE(FailureReported());
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(tvdesk::kPlayer, tvdesk::kBrowserPageLoaded),
                 reinterpret_cast<LPARAM>(Element(tvdesk::kPlayer)));
    EXPECT_FALSE(state.pageRetry.waiting) << "the page loaded";
}

// F5 and Backspace pressed in the page reach the window as the box's notifications.
TEST_F(PageRetryTest, KeysInThePageLoadTheChannelAfreshAndRecallThePreviousOne)
{
    const auto keyInPage = [&](WORD code) {
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(tvdesk::kPlayer, code),
                     reinterpret_cast<LPARAM>(Element(tvdesk::kPlayer)));
    };
    Choose(tvdesk::kButton3);
    ASSERT_TRUE(FailureReported());
    ticks.now = state.pageRetry.dueAt;
    RetryTimer();
    ASSERT_EQ(state.pageRetry.made, 1);
    Elsewhere();
    keyInPage(tvdesk::kBrowserReloadKey);
    EXPECT_TRUE(Pumped([&] { return Address() == ChannelAddress("按钮3"); })) << "the channel's page, afresh";
    EXPECT_EQ(state.pageRetry.made, 0);
    ASSERT_TRUE(FailureReported());
    EXPECT_EQ(state.pageRetry.dueAt - ticks.now, 5000u) << "the schedule starts again";

    Choose(tvdesk::kButton4);
    keyInPage(tvdesk::kBrowserRecallKey);
    EXPECT_EQ(state.channel, tvdesk::FindButtonChannel("按钮3"));
    EXPECT_TRUE(Pumped([&] { return Address() == ChannelAddress("按钮3"); }));
    keyInPage(tvdesk::kBrowserRecallKey);
    EXPECT_EQ(state.channel, tvdesk::FindButtonChannel("按钮4")) << "pressed again it returns";
}

TEST_F(PageRetryTest, NoRetryWhileMinimizedAndTheDueRetryComesOnceRestored)
{
    Choose(tvdesk::kButton3);
    ASSERT_TRUE(FailureReported());
    Elsewhere();
    ShowWindow(window, SW_MINIMIZE);
    ticks.now = state.pageRetry.dueAt + 1000;
    RetryTimer();
    PumpMessages();
    EXPECT_EQ(state.pageRetry.made, 0);
    EXPECT_EQ(Address(), L"http://elsewhere.example/");
    ShowWindow(window, SW_RESTORE);
    EXPECT_TRUE(Pumped([&] { return state.pageRetry.made == 1 && Address() == ChannelAddress("按钮3"); }))
        << "the window's own timer brings the due retry";
}

// Every control's ExecWB recorded from before the window is made: the one
// made here only lends its method table.
class PageZoomTest : public MainWindowTest {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        // Already registered where a suite before ran, which is no failure here.
        tvdesk::RegisterMainWindowClasses(GetModuleHandleW(nullptr));
    }

    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IWebBrowser2,
                                               reinterpret_cast<void **>(lender.out()))));
        recorder = std::make_unique<ZoomRecorder>(lender.get());
        ASSERT_TRUE(recorder->active());
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        recorder.reset();
    }

    win32::ComPtr<IWebBrowser2> lender;
    std::unique_ptr<ZoomRecorder> recorder;
};

TEST_F(PageZoomTest, ThePageIsZoomedToTheWindowsScaleAtTheStartAndOnEveryScaleChange)
{
    const LONG start = MulDiv(state.dpi, 100, 96);
    EXPECT_EQ(recorder->zooms, (std::vector<LONG>{start}));
    RECT suggested;
    GetWindowRect(window, &suggested);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(recorder->zooms, (std::vector<LONG>{start, 150}));
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(recorder->zooms, (std::vector<LONG>{start, 150, 200}));
}

}  // namespace
