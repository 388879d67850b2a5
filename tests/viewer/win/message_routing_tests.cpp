// Key and mouse messages through the main window's routing, in this process:
// the window's own keys come before dialog navigation, a held digit counts
// once, any channel choice cancels a number still waiting for its second
// digit, and a click in the page lets it open one address outside.
#include <gtest/gtest.h>

#include <windows.h>

#include <exdispid.h>
#include <shobjidl.h>

#include <cstddef>
#include <string>
#include <vector>

#include "browser_box_fixture.h"
#include "channel_table.h"
#include "element_ids.h"
#include "layout.h"
#include "main_window_fixture.h"
#include "message_routing.h"
#include "outside_open_limit.h"

namespace {

using namespace tvdesk;
using main_window_fixture::PumpMessages;

// The page's windows outside go to a list instead of the default browser.
class MessageRouting : public MainWindowTest {
protected:
    void SetUp() override
    {
        state.browser.openOutside = [this](const std::wstring &address) { opened.push_back(address); };
        MainWindowTest::SetUp();
    }

    // A key pressed with the focus on `id`; `repeat` marks an auto-repeat
    // (the key was already down).
    bool Route(int id, WPARAM key, bool repeat = false)
    {
        MSG message = {};
        message.hwnd = Element(id);
        message.message = WM_KEYDOWN;
        message.wParam = key;
        message.lParam = 1 | (repeat ? LPARAM{1} << 30 : 0);
        message.time = GetTickCount();
        return RouteMainWindowMessage(state, message);
    }

    // The wait for a second digit ends.
    void DigitWaitEnds() { SendMessageW(window, WM_TIMER, kChannelNumberTimer, 0); }

    static const ChannelEntry *Button(const char *name) { return FindButtonChannel(name); }

    // NewWindow3(ppDisp, Cancel, dwFlags, bstrUrlContext, bstrUrl) for a window a click's handler asks for.
    void PageAsksForAWindow()
    {
        EventText context(L"http://live.qtvn.example/");
        EventText url(L"http://www.qtvn.example/schedule");
        IDispatch *newWindow = nullptr;
        VARIANT windowArgument = EmptyArgument();
        windowArgument.vt = VT_BYREF | VT_DISPATCH;
        windowArgument.ppdispVal = &newWindow;
        VARIANT_BOOL cancel = VARIANT_FALSE;
        FireEvent(state.browser, DISPID_NEWWINDOW3,
                  {windowArgument, FlagReference(&cancel), NumberArgument(NWMF_USERINITED), context.Value(),
                   url.Value()});
    }

    std::vector<std::wstring> opened;
};

TEST_F(MessageRouting, TheWindowsKeysComeBeforeDialogNavigation)
{
    SetFocus(Element(kButton1));
    ASSERT_EQ(GetFocus(), Element(kButton1));
    // Dialog navigation would move the focus with Down; the window steps the channel.
    EXPECT_TRUE(Route(kButton1, VK_DOWN));
    EXPECT_EQ(state.channel, Button("按钮1"));
    EXPECT_EQ(GetFocus(), Element(kButton1));
    // Tab is no key of the window's: dialog navigation takes it.
    EXPECT_TRUE(Route(kButton1, VK_TAB));
    EXPECT_EQ(GetFocus(), Element(kButton2));
    // Keys the window does not take reach the focused control: a digit into an edit box.
    SendMessageW(window, WM_COMMAND, kToolsButton, 0);
    SendMessageW(window, WM_COMMAND, kCalendarHideButton, 0);
    SetFocus(Element(kLotteryDigit1));
    ASSERT_EQ(GetFocus(), Element(kLotteryDigit1));
    EXPECT_TRUE(Route(kLotteryDigit1, '7'));
    PumpMessages();
    wchar_t text[8] = {};
    GetWindowTextW(Element(kLotteryDigit1), text, 8);
    EXPECT_STREQ(text, L"7");
    EXPECT_EQ(state.channel, Button("按钮1"));
}

TEST_F(MessageRouting, AHeldDigitCountsOnce)
{
    SetFocus(Element(kButton1));
    EXPECT_TRUE(Route(kButton1, '1'));
    EXPECT_TRUE(Route(kButton1, '1', true));
    EXPECT_TRUE(Route(kButton1, '1', true));
    EXPECT_EQ(state.channel, nullptr) << "the repeats made a second digit";
    DigitWaitEnds();
    EXPECT_EQ(state.channel, Button("按钮1"));
}

TEST_F(MessageRouting, AnyOtherChannelChoiceCancelsAWaitingNumber)
{
    SetFocus(Element(kButton1));
    const struct {
        const char *what;
        int command;
        const ChannelEntry *chosen;
    } kChoices[] = {
        {"a channel button", kButton7, Button("按钮7")},
        {"a regional channel", kRegionalMenuFirst + 3, &kRegionalChannels[3]},
    };
    for (const auto &choice : kChoices) {
        EXPECT_TRUE(Route(kButton1, '1'));
        SendMessageW(window, WM_COMMAND, static_cast<WPARAM>(choice.command), 0);
        DigitWaitEnds();
        EXPECT_EQ(state.channel, choice.chosen) << choice.what;
    }
    EXPECT_TRUE(Route(kButton1, '1'));
    EXPECT_TRUE(Route(kButton1, VK_NEXT));
    DigitWaitEnds();
    EXPECT_EQ(state.channel, Button("按钮1")) << "Next from a regional channel";
}

// The number waiting for its second digit shows over the picture, in
// full screen or not, and goes when the number is settled or dropped.
TEST_F(MessageRouting, AWaitingNumberShowsOverThePicture)
{
    const auto shown = [&]() -> std::wstring {
        HWND echo = FindWindowW(kChannelNameClass, nullptr);
        if (!echo || !IsWindowVisible(echo))
            return L"";
        wchar_t text[16] = {};
        GetWindowTextW(echo, text, 16);
        return text;
    };
    SetFocus(Element(kButton1));
    EXPECT_TRUE(Route(kButton1, '1'));
    EXPECT_EQ(shown(), L"1-");
    DigitWaitEnds();
    EXPECT_EQ(shown(), L"");
    EXPECT_EQ(state.channel, Button("按钮1"));

    EXPECT_TRUE(Route(kButton1, '5'));  // no QTVN-5, nor any number from it
    EXPECT_EQ(shown(), L"");
    EXPECT_TRUE(Route(kButton1, '1'));
    EXPECT_EQ(shown(), L"1-");
    SendMessageW(window, WM_COMMAND, kButton7, 0);
    EXPECT_EQ(shown(), L"") << "another choice drops the number";

    SendMessageW(window, WM_SYSCOMMAND, kSystemFullScreen, 0);
    ASSERT_TRUE(state.fullScreen.on);
    EXPECT_TRUE(Route(kButton1, '1'));
    EXPECT_EQ(shown(), L"1-");
    EXPECT_TRUE(Route(kButton1, '2'));
    EXPECT_EQ(state.channel, Button("按钮12"));
    EXPECT_EQ(shown(), L"QTVN-12") << "in full screen the channel's name follows";
    SendMessageW(window, WM_SYSCOMMAND, kSystemFullScreen, 0);
}

// Behind the tools panel the channel keys stay with the focused control:
// the calendar, a button, the window itself.
TEST_F(MessageRouting, ChannelKeysActOnlyWhileThePlayerShows)
{
    SendMessageW(window, WM_COMMAND, kButton2, 0);
    SendMessageW(window, WM_COMMAND, kButton3, 0);
    SendMessageW(window, WM_COMMAND, kToolsButton, 0);
    for (int id : {static_cast<int>(kCalendar), static_cast<int>(kCalendarHideButton)}) {
        SetFocus(Element(id));
        ASSERT_EQ(GetFocus(), Element(id));
        for (WPARAM key : {WPARAM{'6'}, WPARAM{VK_NUMPAD1}, WPARAM{VK_BACK}, WPARAM{VK_NEXT}}) {
            Route(id, key);
            DigitWaitEnds();
            PumpMessages();
            EXPECT_EQ(state.channel, Button("按钮3")) << "key " << key << " on " << id;
        }
    }
    EXPECT_TRUE(state.channelNumber.digits.empty());
    SendMessageW(window, WM_COMMAND, kBackToPlayerButton, 0);
    SetFocus(Element(kButton1));
    EXPECT_TRUE(Route(kButton1, VK_BACK));
    EXPECT_EQ(state.channel, Button("按钮2")) << "the player again: Backspace recalls";
}

// The ring goes with the focus the moment it moves, whatever moved it: Enter
// on "〓变形〓" (the focus stays and keeps it), the calendar taking the focus
// from 农历系统, Esc bringing the player back over the calendar.
TEST_F(MessageRouting, OnlyTheFocusedButtonCarriesTheDefaultRingAfterEveryFocusMove)
{
    const auto ringed = [&] {
        std::vector<int> ids;
        for (std::size_t i = 0; i < kLayoutCount; ++i) {
            HWND button = Element(kLayout[i].id);
            if (kLayout[i].kind == ElementKind::Button &&
                (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                ids.push_back(kLayout[i].id);
        }
        return ids;
    };
    const auto click = [&](int id) {
        for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP}) {
            MSG press = {};
            press.hwnd = Element(id);
            press.message = message;
            press.wParam = message == WM_LBUTTONDOWN ? MK_LBUTTON : 0;
            press.lParam = MAKELPARAM(3, 3);
            if (!RouteMainWindowMessage(state, press))
                DispatchMessageW(&press);
        }
    };
    SetForegroundWindow(window);
    SetFocus(Element(kRegionalMenuButton));
    ASSERT_TRUE(Route(kRegionalMenuButton, VK_TAB));
    ASSERT_EQ(GetFocus(), Element(kToolsButton));
    // As dialog navigation leaves a focused push button.
    SendMessageW(Element(kToolsButton), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    ASSERT_TRUE(Route(kToolsButton, VK_RETURN));
    ASSERT_FALSE(IsWindowVisible(Element(kPlayer)));
    EXPECT_EQ(ringed(), std::vector<int>{kToolsButton}) << "the focus stayed on 〓变形〓";

    // 财富软件 uncovers 农历系统, whose click shows the calendar over it.
    SendMessageW(window, WM_COMMAND, kCalendarHideButton, 0);
    SendMessageW(Element(kCalendarShowButton), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    click(kCalendarShowButton);
    ASSERT_EQ(GetFocus(), Element(kCalendar));
    EXPECT_EQ(ringed(), std::vector<int>{}) << "the calendar has the focus";

    SendMessageW(Element(kToolsButton), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    ASSERT_TRUE(Route(kCalendar, VK_ESCAPE));
    ASSERT_EQ(GetFocus(), Element(kButton1));
    for (int id : ringed())
        EXPECT_EQ(id, kButton1) << "a ring away from the focus";
}

// Back from the tools panel before any channel was chosen the player shows
// the cover again, by 回到电视 or Esc; once a channel is chosen it stays away.
TEST_F(MessageRouting, TheCoverComesBackUntilAChannelIsChosen)
{
    SetForegroundWindow(window);
    SendMessageW(window, WM_COMMAND, kToolsButton, 0);
    EXPECT_FALSE(IsWindowVisible(Element(kCover)));
    SendMessageW(window, WM_COMMAND, kBackToPlayerButton, 0);
    EXPECT_TRUE(IsWindowVisible(Element(kCover))) << "回到电视";
    EXPECT_FALSE(IsWindowEnabled(Element(kPlayer))) << "the covered box takes no keys";

    SendMessageW(window, WM_COMMAND, kToolsButton, 0);
    SetFocus(Element(kCalendarHideButton));
    ASSERT_TRUE(Route(kCalendarHideButton, VK_ESCAPE));
    EXPECT_TRUE(IsWindowVisible(Element(kCover))) << "Esc";

    SendMessageW(window, WM_COMMAND, kToolsButton, 0);
    SendMessageW(window, WM_COMMAND, kButton4, 0);
    SendMessageW(window, WM_COMMAND, kBackToPlayerButton, 0);
    EXPECT_FALSE(IsWindowVisible(Element(kCover))) << "a channel was chosen behind the panel";
    EXPECT_TRUE(IsWindowVisible(Element(kPlayer)));
}

// The clicks reach the box on their way through the window's routing, and
// the 10 s between windows run on the window's clock.
TEST_F(MessageRouting, AClickInThePageLetsItOpenOneAddressOutsideOnTheWindowsClock)
{
    HWND control = GetWindow(state.browser.host, GW_CHILD);
    ASSERT_NE(control, nullptr);
    MSG click = {control, WM_LBUTTONDOWN, MK_LBUTTON, 0, GetTickCount(), {0, 0}};
    PageAsksForAWindow();
    EXPECT_TRUE(opened.empty()) << "no click yet";
    RouteMainWindowMessage(state, click);
    PageAsksForAWindow();
    EXPECT_EQ(opened.size(), 1u);
    ticks.now += tvdesk::kOutsideOpenGapMs - 1;
    RouteMainWindowMessage(state, click);
    PageAsksForAWindow();
    EXPECT_EQ(opened.size(), 1u) << "within 10 s of the last";
    ticks.now += 1;
    RouteMainWindowMessage(state, click);
    PageAsksForAWindow();
    EXPECT_EQ(opened, (std::vector<std::wstring>(2, L"http://www.qtvn.example/schedule")));
}

}  // namespace
