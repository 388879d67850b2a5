// The timed shutdown as the user meets it, in this process with a test clock,
// a test countdown clock and a power-off that only counts: the shutdown row
// says what is armed, its boxes take digits only and mark what makes no
// moment, and a due moment warns for sixty seconds before it switches off.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>

#include "accessible_reader.h"
#include "element_ids.h"
#include "main_window_fixture.h"
#include "message_routing.h"
#include "wide_text.h"
#include "window_text.h"

namespace {

using main_window_fixture::PumpMessages;
using tvdesk::CivilDateTime;

class ShutdownWarningTest : public MainWindowTest {
protected:
    std::wstring Text(HWND element) const { return win32::ReadWindowText(element); }
    std::wstring Status() const { return Text(Element(tvdesk::kShutdownStatus)); }
    std::wstring WarningText() const { return Text(GetDlgItem(Warning(), tvdesk::kWarningText)); }

    void Enter(const wchar_t *hour, const wchar_t *minute, const wchar_t *second)
    {
        SetDlgItemTextW(window, tvdesk::kShutdownHour, hour);
        SetDlgItemTextW(window, tvdesk::kShutdownMinute, minute);
        SetDlgItemTextW(window, tvdesk::kShutdownSecond, second);
    }

    // Enters 01:45:00 at 01:40:00 and lets the clock run up to the moment.
    void WarnAt0145()
    {
        Enter(L"1", L"45", L"0");
        TickFor({2023, 10, 29, 1, 40, 0}, 5 * 60);
        ASSERT_EQ(Warning(), nullptr) << "a warning before the moment";
        TickAt({2023, 10, 29, 1, 45, 0});
        ASSERT_NE(Warning(), nullptr) << "no warning at the moment";
    }

    // The warning's countdown timer as it comes at the test clock's time.
    void CountdownAt(std::uint64_t msAfterStart)
    {
        ticks.now = warnedAt + msAfterStart;
        SendMessageW(Warning(), WM_TIMER, tvdesk::kWarningCountdownTimer, 0);
    }

    // A key typed while the warning has the keyboard, through the window's routing.
    void Key(WPARAM key)
    {
        MSG message = {};
        message.hwnd = GetFocus();
        message.message = WM_KEYDOWN;
        message.wParam = key;
        message.lParam = 1;
        if (!tvdesk::RouteMainWindowMessage(state, message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    std::uint64_t warnedAt = ticks.now;
};

// The window starts at 01:30:00 with 01:27:00 in the row: that moment is
// not the user's, and the line says only that nothing is set.
TEST_F(ShutdownWarningTest, TheRowSaysWhetherAMomentIsArmedAndWhenItActs)
{
    EXPECT_EQ(Status(), L"未定时");
    TickFor({2023, 10, 29, 1, 30, 1}, 10);
    EXPECT_EQ(Status(), L"未定时");
    const struct {
        const wchar_t *hour;
        const wchar_t *minute;
        const wchar_t *second;
        WORD year, month, day;  // of the date box
        const wchar_t *whileSettling;
        const wchar_t *settled;
    } kCases[] = {
        {L"1", L"45", L"0", 2023, 10, 29, L"未定时", L"已定时 10月29日 01:45:00 关机"},
        {L"23", L"5", L"09", 2023, 12, 14, L"未定时", L"已定时 12月14日 23:05:09 关机"},
        {L"0", L"0", L"0", 2024, 1, 2, L"未定时", L"已定时 2024年1月2日 00:00:00 关机"},
        {L"1", L"0", L"0", 2023, 10, 29, L"未定时", L"时刻已过，未定时"},
        {L"24", L"0", L"0", 2023, 10, 29, L"“时”须为 0–23 的数字，未定时", L"“时”须为 0–23 的数字，未定时"},
        {L"1", L"60", L"0", 2023, 10, 29, L"“分”须为 0–59 的数字，未定时", L"“分”须为 0–59 的数字，未定时"},
        {L"1", L"50", L"", 2023, 10, 29, L"“秒”须为 0–59 的数字，未定时", L"“秒”须为 0–59 的数字，未定时"},
    };
    CivilDateTime now = {2023, 10, 29, 1, 31, 0};
    for (const auto &c : kCases) {
        SCOPED_TRACE(win32::WideToUtf8(c.settled));
        SYSTEMTIME date = {};
        date.wYear = c.year;
        date.wMonth = c.month;
        date.wDay = c.day;
        SendMessageW(Element(tvdesk::kShutdownDate), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&date));
        Enter(c.hour, c.minute, c.second);
        TickAt(now);
        EXPECT_EQ(Status(), c.whileSettling);
        TickFor(tvdesk::AddSeconds(now, 1), 3);
        EXPECT_EQ(Status(), c.settled);
        now = tvdesk::AddSeconds(now, 10);
    }
    EXPECT_EQ(Warning(), nullptr);
}

// The boxes take digits, two at most; a value out of range is marked.
TEST_F(ShutdownWarningTest, TheTimeBoxesTakeDigitsOnlyAndMarkAValueOutOfRange)
{
    const int kBoxes[] = {tvdesk::kShutdownHour, tvdesk::kShutdownMinute, tvdesk::kShutdownSecond};
    for (int id : kBoxes) {
        HWND box = Element(id);
        EXPECT_NE(GetWindowLongW(box, GWL_STYLE) & ES_NUMBER, 0) << id;
        EXPECT_EQ(SendMessageW(box, EM_GETLIMITTEXT, 0, 0), 2) << id;
        SetWindowTextW(box, L"");
        for (wchar_t typed : {L'a', L'5', L'-', L'9', L'7'})
            SendMessageW(box, WM_CHAR, typed, 1);
        EXPECT_EQ(Text(box), L"59") << id;
    }

    const auto marked = [&](int id) {
        HDC dc = CreateCompatibleDC(nullptr);
        SetBkColor(dc, RGB(1, 2, 3));
        SendMessageW(window, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(Element(id)));
        const COLORREF background = GetBkColor(dc);
        DeleteDC(dc);
        // An unmarked box has the system's colour for editable text.
        return background != GetSysColor(COLOR_WINDOW);
    };
    const struct {
        const wchar_t *hour, *minute, *second;
        bool hourMarked, minuteMarked, secondMarked;
    } kCases[] = {
        {L"23", L"59", L"59", false, false, false},
        {L"24", L"59", L"60", true, false, true},
        {L"", L"0", L"5x", true, false, true},
        {L"07", L"99", L"0", false, true, false},
    };
    for (const auto &c : kCases) {
        Enter(c.hour, c.minute, c.second);
        EXPECT_EQ(marked(tvdesk::kShutdownHour), c.hourMarked) << win32::WideToUtf8(c.hour);
        EXPECT_EQ(marked(tvdesk::kShutdownMinute), c.minuteMarked) << win32::WideToUtf8(c.minute);
        EXPECT_EQ(marked(tvdesk::kShutdownSecond), c.secondMarked) << win32::WideToUtf8(c.second);
    }
    EXPECT_FALSE(marked(tvdesk::kLotteryDigit1)) << "the lottery boxes are no time";
}

TEST_F(ShutdownWarningTest, TheWarningComesAtTheMomentTakesTheKeyboardAndEscCancelsIt)
{
    WarnAt0145();
    warnedAt = ticks.now;
    HWND warning = Warning();
    EXPECT_TRUE(IsWindowVisible(warning));
    EXPECT_NE(GetWindowLongW(warning, GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "not topmost";
    EXPECT_EQ(GetForegroundWindow(), warning);
    EXPECT_EQ(GetFocus(), GetDlgItem(warning, IDCANCEL)) << "the keys go to 取消";
    EXPECT_EQ(WarningText(), L"将在 60 秒后关机");
    EXPECT_EQ(Status(), L"10月29日 01:45:00 即将关机") << "the line contradicts the warning";
    EXPECT_EQ(Text(GetDlgItem(warning, IDCANCEL)), L"取消");
    EXPECT_EQ(Text(GetDlgItem(warning, tvdesk::kWarningPowerOffNow)), L"立即关机");
    CountdownAt(30500);
    EXPECT_EQ(WarningText(), L"将在 30 秒后关机");
    CountdownAt(59001);
    EXPECT_EQ(WarningText(), L"将在 1 秒后关机");
    TickAt({2023, 10, 29, 1, 45, 59});
    EXPECT_EQ(Status(), L"10月29日 01:45:00 即将关机");

    Key(VK_ESCAPE);
    EXPECT_EQ(Warning(), nullptr);
    EXPECT_FALSE(IsWindow(warning));
    EXPECT_EQ(power.calls, 0);
    EXPECT_EQ(Status(), L"已取消，未定时") << "at once, not at the next tick";
    // Disarmed until the fields change, however the clock goes.
    TickFor({2023, 10, 29, 1, 45, 1}, 60);
    TickFor({2023, 10, 29, 1, 44, 0}, 120);
    EXPECT_EQ(Warning(), nullptr);
    EXPECT_EQ(power.calls, 0);
    EXPECT_EQ(Status(), L"已取消，未定时");

    Enter(L"1", L"50", L"0");
    TickFor({2023, 10, 29, 1, 46, 0}, 4);
    EXPECT_EQ(Status(), L"已定时 10月29日 01:50:00 关机");
}

// The countdown's end and 立即关机 switch off once, Enter on 立即关机 too;
// 取消 and closing the warning do not.
// A screen reader hears the warning as it appears, as an alert named with
// its countdown, and reads the countdown as it runs.
TEST_F(ShutdownWarningTest, TheWarningIsAnAlertNamedWithItsCountdownAndAnnouncedAsItAppears)
{
    accessible_reader::EventRecorder recorder(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT);
    ASSERT_TRUE(recorder.hooked());
    WarnAt0145();
    warnedAt = ticks.now;
    ASSERT_TRUE(recorder.WaitFor(EVENT_SYSTEM_ALERT, Warning()));
    auto alert = accessible_reader::ClientObject(Warning());
    ASSERT_TRUE(alert);
    EXPECT_EQ(ROLE_SYSTEM_ALERT, accessible_reader::Role(alert));
    EXPECT_EQ(L"将在 60 秒后关机", accessible_reader::Name(alert));
    CountdownAt(30500);
    EXPECT_EQ(L"将在 30 秒后关机", accessible_reader::Name(alert));
    EXPECT_TRUE(CancelWarning());
    HRESULT result = S_OK;
    accessible_reader::Name(alert, CHILDID_SELF, &result);
    EXPECT_EQ(CO_E_OBJNOTCONNECTED, result) << "an object held past the warning";
}

TEST_F(ShutdownWarningTest, TheEndOfTheCountdownOrPowerOffNowSwitchesOffOnce)
{
    const struct {
        const char *what;
        int calls;
        std::function<void()> act;
        const wchar_t *status;  // the line once the warning has gone
    } kWays[] = {
        {"the countdown ends", 1, [this] { CountdownAt(60000); }, L"时刻已过，未定时"},
        {"立即关机", 1, [this] { SendMessageW(GetDlgItem(Warning(), tvdesk::kWarningPowerOffNow), BM_CLICK, 0, 0); },
         L"时刻已过，未定时"},
        {"Tab, Enter", 1,
         [this] {
             Key(VK_TAB);
             Key(VK_RETURN);
         },
         L"时刻已过，未定时"},
        {"Enter", 0, [this] { Key(VK_RETURN); }, L"已取消，未定时"},
        {"取消", 0, [this] { SendMessageW(GetDlgItem(Warning(), IDCANCEL), BM_CLICK, 0, 0); }, L"已取消，未定时"},
        {"the close box", 0, [this] { SendMessageW(Warning(), WM_CLOSE, 0, 0); }, L"已取消，未定时"},
    };
    int calls = 0;
    CivilDateTime entered = {2023, 10, 29, 1, 40, 0};
    for (const auto &way : kWays) {
        SCOPED_TRACE(way.what);
        const CivilDateTime moment = tvdesk::AddSeconds(entered, 60);
        Enter(std::to_wstring(moment.hour).c_str(), std::to_wstring(moment.minute).c_str(),
              std::to_wstring(moment.second).c_str());
        TickFor(entered, 60);
        ASSERT_EQ(Warning(), nullptr);
        TickAt(moment);
        ASSERT_NE(Warning(), nullptr);
        warnedAt = ticks.now;
        CountdownAt(59999);
        EXPECT_EQ(power.calls, calls) << "before the countdown's end";
        way.act();
        calls += way.calls;
        EXPECT_EQ(power.calls, calls);
        EXPECT_EQ(Warning(), nullptr);
        TickFor(tvdesk::AddSeconds(moment, 1), 30);
        EXPECT_EQ(power.calls, calls) << "a second time";
        EXPECT_EQ(Status(), way.status);
        entered = tvdesk::AddSeconds(moment, 60);
    }
}

// A warning still showing when the window goes is closed with it, and nothing switches off.
TEST_F(ShutdownWarningTest, ClosingTheProgramDropsTheWarning)
{
    WarnAt0145();
    HWND warning = Warning();
    DestroyWindow(window);
    window = nullptr;
    PumpMessages();
    EXPECT_FALSE(IsWindow(warning));
    EXPECT_EQ(power.calls, 0);
}

}  // namespace
