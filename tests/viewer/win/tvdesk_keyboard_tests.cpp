// tvdesk.exe from the keyboard, with real keys typed into its window under
// Wine: Tab through the channel buttons, Enter and Space on a focused button,
// and the channel keys (PgDn/PgUp and the arrows, channel numbers, Esc).
// Keys arrive when they arrive: each check waits for the key's effect, and a
// key that must do nothing is followed by one whose effect depends on it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "element_ids.h"
#include "lunar_month_view.h"
#include "tvdesk_window_fixture.h"

namespace {

using namespace tvdesk;

class TvdeskKeyboard : public TvdeskWindow {
protected:
    // Keys typed before the new window has taken the focus would be lost.
    void SetUp() override
    {
        TvdeskWindow::SetUp();
        ASSERT_TRUE(FocusOn(kButton1)) << "the focus starts on the first channel button";
    }

    bool FocusOn(int id)
    {
        return WaitUntil([&] { return tvdesk.Focus() == tvdesk.Element(id); }, 5000);
    }

    // Puts the focus into an edit box, as a click would, with nothing in it.
    void FocusEmptyEditBox(int id)
    {
        HWND box = tvdesk.Element(id);
        SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        PostMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        PostMessageW(box, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        ASSERT_TRUE(FocusOn(id)) << "the edit box " << id << " did not take the focus";
    }

    int CalendarSelection() const
    {
        return static_cast<int>(SendMessageW(tvdesk.Element(kCalendar), LMV_GETSELDAY, 0, 0));
    }

    // The player as the user left it: cover gone, browser box and title line shown.
    void ExpectPlayerWithoutCover()
    {
        EXPECT_FALSE(tvdesk.Visible(kCover));
        EXPECT_TRUE(tvdesk.Visible(kPlayer));
        EXPECT_TRUE(tvdesk.Visible(kProgramLabel));
    }
};

// The tools panel lies under the player area and takes no focus; the focus
// starts on the first channel button, and Tab walks the channel buttons in
// the order of the two columns, then "↓更多↑" and "〓变形〓", and comes
// round again.
TEST_F(TvdeskKeyboard, TabWalksTheRightColumnButtonsInOrder)
{
    const int order[] = {kButton2,  kButton3,  kButton4,  kButton6,  kButton7,  kButton8,
                         kButton9,  kButton10, kButton11, kButton12, kButton13, kButton14,
                         kButton15, kRegionalMenuButton, kToolsButton, kButton1, kButton2};
    for (int id : order) {
        Keys("Tab");
        ASSERT_TRUE(FocusOn(id)) << "expected " << id << ", the focus is on " << GetDlgCtrlID(tvdesk.Focus());
    }
    Keys("shift+Tab shift+Tab");
    EXPECT_TRUE(FocusOn(kToolsButton)) << "Shift+Tab goes back";
    EXPECT_EQ(tvdesk.Text(kPlayer), L"") << "Tab chooses nothing";
    EXPECT_TRUE(tvdesk.Visible(kCover));
}

TEST_F(TvdeskKeyboard, EnterAndSpaceOnAFocusedChannelButtonLoadItsChannel)
{
    Keys("Return");
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮1"))) << "the focus starts on the first channel button";
    Keys("Tab Tab");
    ASSERT_TRUE(FocusOn(kButton3));
    Keys("Return");
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮3")));
    ExpectPlayerWithoutCover();
    Keys("Tab");
    ASSERT_TRUE(FocusOn(kButton4));
    Keys("space");
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮4")));
    ExpectPlayerWithoutCover();
}

TEST_F(TvdeskKeyboard, PageAndArrowKeysStepThroughTheChannelButtonsAndWrap)
{
    const struct {
        const char *keys;
        const char *shows;
    } kSteps[] = {
        {"Next", "按钮1"},                          // from no channel: the first
        {"Next Next Next Next", "按钮6"},           // over the gap at 按钮5
        {"Up", "按钮4"},
        {"Prior Prior Prior Prior Prior", "按钮14"},  // round past the first
        {"Down Down", "按钮1"},                     // round past the last
        {"Prior", "按钮15"},
    };
    for (const auto &step : kSteps) {
        Keys(step.keys);
        EXPECT_TRUE(BrowserShows(ButtonAddress(step.shows))) << step.keys;
        ExpectPlayerWithoutCover();
    }
}

// A channel changed by a key takes the focus to its button, so that Enter
// presses the channel that shows; a channel without a button (a regional
// one, by the recall key) takes the focus off the channel buttons.
TEST_F(TvdeskKeyboard, AChannelChangedByAKeyTakesTheFocusToItsButton)
{
    const struct {
        const char *keys;
        const char *shows;
        int focus;
    } kSteps[] = {
        {"Next", "按钮1", kButton1},
        {"Next Next Next Next", "按钮6", kButton6},
        {"Return Next", "按钮7", kButton7},  // Enter pressed 按钮6, which had the focus
        {"1 2", "按钮12", kButton12},
        {"Prior", "按钮11", kButton11},
        {"BackSpace", "按钮12", kButton12},
    };
    for (const auto &step : kSteps) {
        Keys(step.keys);
        EXPECT_TRUE(BrowserShows(ButtonAddress(step.shows))) << step.keys;
        EXPECT_TRUE(FocusOn(step.focus)) << step.keys << ": the focus is on " << GetDlgCtrlID(tvdesk.Focus());
    }
    ASSERT_TRUE(ChooseRegionalChannel(0));
    Keys("BackSpace");
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮12")));
    EXPECT_TRUE(FocusOn(kButton12));
    Keys("BackSpace");
    EXPECT_TRUE(BrowserShows(Wide(ChannelAddress(kRegionalChannels[0]))));
    EXPECT_TRUE(FocusOn(kRegionalMenuButton)) << "the focus is on " << GetDlgCtrlID(tvdesk.Focus());
}

TEST_F(TvdeskKeyboard, ChannelNumbersChooseTheirChannelAndNumbersWithoutOneDoNothing)
{
    const struct {
        const char *keys;
        const char *shows;
        int delayMs;  // between the keys
    } kSteps[] = {
        {"1 2", "按钮12", 50},
        {"7", "按钮7", 50},
        {"5 Next", "按钮8", 50},    // no QTVN-5: Next steps on from QTVN-7
        {"1 3 Next", "按钮9", 50},  // no QTVN-13
        {"0 Next", "按钮10", 50},
        {"1", "按钮1", 50},         // no second digit follows: QTVN-1 a second later
        {"9", "按钮9", 50},
        // The second digit counts within a second of the first, not after.
        {"1 2", "按钮12", 600},
        {"1 2", "按钮2", 1600},
    };
    for (const auto &step : kSteps) {
        Keys(step.keys, step.delayMs);
        EXPECT_TRUE(BrowserShows(ButtonAddress(step.shows))) << step.keys;
        ExpectPlayerWithoutCover();
    }
}

// Digits and paging keys typed into an edit box of the lottery or the
// shutdown row are the box's text, not channels. Only the shutdown second is
// typed into: with the minute still three minutes back, the moment stays
// before the start and can never switch anything off.
TEST_F(TvdeskKeyboard, KeysTypedIntoEditBoxesStayThere)
{
    Keys("2");
    ASSERT_TRUE(BrowserShows(ButtonAddress("按钮2")));
    tvdesk.Click(kToolsButton);
    tvdesk.Click(kCalendarHideButton);  // the calendar covers the lottery boxes
    for (int id : {kLotteryDigit1, kLotteryDigit7, kShutdownSecond}) {
        FocusEmptyEditBox(id);
        Keys("Next Up 1 Down 2 Prior");  // Up and Down move the caret of a one-line box
        EXPECT_TRUE(WaitUntil([&] { return tvdesk.Text(id) == L"12"; }, 5000))
            << "box " << id << " holds " << tvdesk.Text(id).c_str();
        EXPECT_EQ(tvdesk.Text(kPlayer), ButtonAddress("按钮2")) << "box " << id;
    }
}

TEST_F(TvdeskKeyboard, EscapeFromTheToolsPanelGoesBackToThePlayer)
{
    tvdesk.Click(kToolsButton);
    ASSERT_FALSE(tvdesk.Visible(kPlayer));
    tvdesk.Click(kCalendarHideButton);
    FocusEmptyEditBox(kLotteryDigit1);
    Keys("Escape");
    EXPECT_TRUE(WaitUntil([&] { return tvdesk.Visible(kPlayer) && tvdesk.Visible(kProgramLabel); }, 5000));
    EXPECT_TRUE(tvdesk.Visible(kCover)) << "no channel was chosen: the cover comes back";
    EXPECT_EQ(tvdesk.Text(kPlayer), L"");
    // The lottery box is covered again: digits choose channels, not lottery numbers.
    Keys("3");
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮3")));
    EXPECT_EQ(tvdesk.Text(kLotteryDigit1), L"");
    // In the player Esc does nothing.
    Keys("Escape Next");
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮4")));
    ExpectPlayerWithoutCover();
}

// Behind the tools panel digits and Backspace choose nothing: the channel
// shown stays, and Next then steps on from it.
TEST_F(TvdeskKeyboard, DigitsAndBackspaceInTheToolsPanelChooseNoChannel)
{
    tvdesk.Click(kButton2);
    tvdesk.Click(kButton3);
    ASSERT_TRUE(BrowserShows(ButtonAddress("按钮3")));
    tvdesk.Click(kToolsButton);
    HWND calendar = tvdesk.Element(kCalendar);
    PostMessageW(calendar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(calendar, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    ASSERT_TRUE(FocusOn(kCalendar));
    Keys("6 BackSpace 1");
    Sleep(1500);  // a number would have settled by now
    EXPECT_EQ(tvdesk.Text(kPlayer), ButtonAddress("按钮3"));
    EXPECT_FALSE(tvdesk.Visible(kPlayer));
    Keys("Escape Next");
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮4"))) << "a key in the tools panel changed the channel";
}

// The window has no default button: after Enter on "↓更多↑" and the
// calendar taking the focus, no button keeps the default ring.
TEST_F(TvdeskKeyboard, NoButtonKeepsTheDefaultRingWhenTheFocusLeavesIt)
{
    Keys("shift+Tab shift+Tab");
    ASSERT_TRUE(FocusOn(kRegionalMenuButton));
    Keys("Return");
    ASSERT_NE(tvdesk.ShownMenu(), nullptr);
    Keys("Escape Tab");
    ASSERT_TRUE(FocusOn(kToolsButton));
    Keys("Return");
    ASSERT_TRUE(WaitUntil([&] { return !tvdesk.Visible(kPlayer); }, 5000));
    HWND calendar = tvdesk.Element(kCalendar);
    PostMessageW(calendar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(calendar, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    ASSERT_TRUE(FocusOn(kCalendar));
    const auto ringed = [&] {
        for (int id : {kButton1, kRegionalMenuButton, kToolsButton, kCalendarHideButton, kBackToPlayerButton,
                       kCalendarShowButton, kLotteryButton})
            if ((GetWindowLongW(tvdesk.Element(id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                return id;
        return 0;
    };
    EXPECT_TRUE(WaitUntil([&] { return ringed() == 0; }, 2000)) << "button " << ringed() << " keeps the ring";
}

// A control that the panels hide or cover hands the focus on: to the
// calendar it shows, to the first channel button when the player comes back.
// Keys then go where the user sees the focus, never to the bare window.
TEST_F(TvdeskKeyboard, TheFocusMovesToWhatThePanelButtonsShow)
{
    tvdesk.Click(kToolsButton);
    tvdesk.Click(kCalendarHideButton);  // the calendar goes: 农历系统 is uncovered
    ASSERT_TRUE(FocusOn(kCalendarHideButton));
    Keys("Tab Tab");
    ASSERT_TRUE(FocusOn(kCalendarShowButton));
    Keys("Return");
    ASSERT_TRUE(FocusOn(kCalendar)) << "the calendar covers 农历系统 and takes its focus";

    // The calendar takes its keys; no channel changes behind the tools panel.
    Keys("Home");
    ASSERT_TRUE(WaitUntil([&] { return CalendarSelection() == 1; }, 5000));
    Keys("Down Down Right");
    EXPECT_TRUE(WaitUntil([&] { return CalendarSelection() == 16; }, 5000)) << CalendarSelection();
    Keys("Left");
    EXPECT_TRUE(WaitUntil([&] { return CalendarSelection() == 15; }, 5000)) << CalendarSelection();
    SYSTEMTIME today = {};
    GetLocalTime(&today);
    Keys("t");
    EXPECT_TRUE(WaitUntil([&] { return CalendarSelection() == today.wDay; }, 5000)) << "T selects today";
    EXPECT_EQ(tvdesk.Text(kPlayer), L"");

    Keys("Escape");
    ASSERT_TRUE(FocusOn(kButton1)) << "Esc brings the player back over the focused calendar";
    Keys("Return");
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮1")));

    tvdesk.Click(kToolsButton);
    tvdesk.Click(kCalendarHideButton);
    ASSERT_TRUE(FocusOn(kCalendarHideButton));
    Keys("Tab");
    ASSERT_TRUE(FocusOn(kBackToPlayerButton));
    Keys("space");
    ASSERT_TRUE(FocusOn(kButton1)) << "Space on 回到电视";
    Keys("Tab Return");
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮2")));
}

// Like a dialog, the window gives the focus back to the control that had it
// when it is activated again, here after 最小化.
TEST_F(TvdeskKeyboard, TheFocusComesBackWhenTheWindowIsActivatedAgain)
{
    Keys("Tab Tab");
    ASSERT_TRUE(FocusOn(kButton3));
    HWND menu = tvdesk.PressForMenu(kExtraMenuLabel);
    ASSERT_NE(menu, nullptr);
    tvdesk.ChooseMenuEntry(menu, 1);
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(tvdesk.window()) != FALSE; }, 5000));
    ShowWindow(tvdesk.window(), SW_RESTORE);
    Keys("Return");
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮3")));
    EXPECT_TRUE(FocusOn(kButton3));
}

// The menus open where the keyboard is: "↓更多↑" pressed with Enter opens
// the regional menu at the button, the menu key opens "附加功能" at its
// label; arrows and Enter choose.
TEST_F(TvdeskKeyboard, MenusOpenAtTheirElementFromTheKeyboard)
{
    // Away from both elements, as a mouse left elsewhere.
    SetCursorPos(0, 0);
    Keys("shift+Tab shift+Tab");
    ASSERT_TRUE(FocusOn(kRegionalMenuButton));
    Keys("Return");
    HWND menu = tvdesk.ShownMenu();
    ASSERT_NE(menu, nullptr) << "Enter on ↓更多↑ opened no menu";
    RECT button = {}, place = {};
    GetWindowRect(tvdesk.Element(kRegionalMenuButton), &button);
    GetWindowRect(menu, &place);
    // Below the button, or moved up as far as the long menu needs to fit on the screen.
    EXPECT_NEAR(place.left, button.left, 2);
    EXPECT_LE(place.top, button.bottom + 2);
    EXPECT_GE(place.bottom, button.bottom);
    Keys("Down Down Return");
    EXPECT_TRUE(BrowserShows(Wide(ChannelAddress(kRegionalChannels[1]))));

    Keys("Menu");
    menu = tvdesk.ShownMenu();
    ASSERT_NE(menu, nullptr) << "the menu key opened no menu";
    RECT label = {};
    GetWindowRect(tvdesk.Element(kExtraMenuLabel), &label);
    GetWindowRect(menu, &place);
    EXPECT_NEAR(place.left, label.left, 2);
    EXPECT_NEAR(place.top, label.bottom, 2);
    Keys("Down Return");  // 关闭
    EXPECT_EQ(tvdesk.WaitForExit(10000), 0);
}

// Once the cover is gone the browser box is a tab stop: Tab goes into the
// page, and on past it to the buttons again.
TEST_F(TvdeskKeyboard, TabReachesTheBrowserBoxOnceTheCoverIsGone)
{
    const auto inBrowser = [&] {
        HWND focus = tvdesk.Focus();
        HWND box = tvdesk.Element(kPlayer);
        return focus && (focus == box || IsChild(box, focus));
    };
    Keys("Return");
    ASSERT_TRUE(BrowserShows(ButtonAddress("按钮1")));
    Keys("shift+Tab");
    EXPECT_TRUE(WaitUntil(inBrowser, 5000)) << "the focus is on " << GetDlgCtrlID(tvdesk.Focus());
    Keys("Tab");
    EXPECT_TRUE(FocusOn(kButton1));
    Keys("shift+Tab shift+Tab");
    EXPECT_TRUE(FocusOn(kToolsButton)) << "Shift+Tab goes out of the page backwards";
    Keys("Tab");
    EXPECT_TRUE(WaitUntil(inBrowser, 5000));
}

}  // namespace
