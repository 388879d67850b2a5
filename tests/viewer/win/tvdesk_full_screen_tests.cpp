// tvdesk.exe driven from outside under Wine with real keys: full screen (F11,
// Alt+Enter, Esc) and the exact way back, the channel keys and the
// channel's name in full screen, the system menu's items, and the recall of
// the previous channel with Backspace. Keys arrive when they arrive: each
// check waits for the key's effect, and a key that must do nothing is
// followed by one whose effect depends on it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "element_ids.h"
#include "screen_capture.h"
#include "tvdesk_window_fixture.h"

namespace {

using namespace tvdesk;

bool operator==(const RECT &a, const RECT &b)
{
    return EqualRect(&a, &b) != FALSE;
}

std::string Describe(const RECT &r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
           std::to_string(r.bottom - r.top);
}

RECT ScreenRect(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

// Every element of the window as it stands: its id, screen rectangle and
// whether it shows.
struct ElementState {
    int id;
    RECT rect;
    bool visible;
};

BOOL CALLBACK CollectElement(HWND child, LPARAM parameter)
{
    auto *elements = reinterpret_cast<std::vector<ElementState> *>(parameter);
    elements->push_back({GetDlgCtrlID(child), ScreenRect(child), (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) != 0});
    return TRUE;
}

struct WindowShape {
    RECT rect;
    LONG style;
    LONG exStyle;
    std::vector<ElementState> elements;  // the window's own children only
};

WindowShape ShapeOf(HWND window)
{
    WindowShape shape = {ScreenRect(window), GetWindowLongW(window, GWL_STYLE), GetWindowLongW(window, GWL_EXSTYLE), {}};
    std::vector<ElementState> all;
    EnumChildWindows(window, CollectElement, reinterpret_cast<LPARAM>(&all));
    for (const ElementState &element : all)
        if (GetParent(GetDlgItem(window, element.id)) == window && element.id != 0)
            shape.elements.push_back(element);
    return shape;
}

bool SameShape(const WindowShape &a, const WindowShape &b)
{
    if (!(a.rect == b.rect) || a.style != b.style || a.exStyle != b.exStyle || a.elements.size() != b.elements.size())
        return false;
    for (std::size_t i = 0; i < a.elements.size(); ++i)
        if (a.elements[i].id != b.elements[i].id || !(a.elements[i].rect == b.elements[i].rect) ||
            a.elements[i].visible != b.elements[i].visible)
            return false;
    return true;
}

void ExpectSameShape(const WindowShape &before, const WindowShape &after)
{
    EXPECT_TRUE(before.rect == after.rect) << Describe(before.rect) << " then " << Describe(after.rect);
    EXPECT_EQ(before.style, after.style);
    EXPECT_EQ(before.exStyle, after.exStyle);
    ASSERT_EQ(before.elements.size(), after.elements.size());
    for (std::size_t i = 0; i < before.elements.size(); ++i) {
        SCOPED_TRACE(before.elements[i].id);
        EXPECT_EQ(before.elements[i].id, after.elements[i].id);
        EXPECT_TRUE(before.elements[i].rect == after.elements[i].rect)
            << Describe(before.elements[i].rect) << " then " << Describe(after.elements[i].rect);
        EXPECT_EQ(before.elements[i].visible, after.elements[i].visible);
    }
}

RECT MonitorOf(HWND window)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcMonitor;
}

bool Topmost(HWND window)
{
    return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

class TvdeskFullScreen : public TvdeskWindow {
protected:
    // The player covers the monitor: the browser box, and the control inside it.
    bool PlayerFillsTheMonitor()
    {
        const RECT monitor = MonitorOf(tvdesk.window());
        return WaitUntil(
            [&] {
                HWND control = GetWindow(tvdesk.Element(kPlayer), GW_CHILD);
                return ScreenRect(tvdesk.Element(kPlayer)) == monitor && control &&
                       ScreenRect(control) == monitor && ScreenRect(tvdesk.window()) == monitor;
            },
            5000);
    }

    void ExpectFullScreen()
    {
        ASSERT_TRUE(PlayerFillsTheMonitor()) << Describe(ScreenRect(tvdesk.Element(kPlayer))) << " on "
                                             << Describe(MonitorOf(tvdesk.window()));
        EXPECT_TRUE(Topmost(tvdesk.window()));
        EXPECT_EQ(GetWindowLongW(tvdesk.window(), GWL_STYLE) & WS_CAPTION, 0) << "no frame, no title bar";
        for (const ElementState &element : ShapeOf(tvdesk.window()).elements)
            EXPECT_EQ(element.visible, element.id == kPlayer) << "element " << element.id;
    }

    // The program puts the frame back first, then the elements: waits for all of it.
    bool BackTo(const WindowShape &before)
    {
        return WaitUntil([&] { return SameShape(before, ShapeOf(tvdesk.window())); }, 5000);
    }

    // The program's channel name window, or null before it made one.
    HWND NameWindow() const
    {
        return FindTopWindow(GetProcessId(tvdesk.process()), kChannelNameClass, TopWindowState::Any);
    }

    bool NameShown(const wchar_t *name)
    {
        return WaitUntil(
            [&] {
                HWND window = NameWindow();
                wchar_t text[64] = {};
                if (window)
                    SendMessageW(window, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
                return window && IsWindowVisible(window) && lstrcmpW(text, name) == 0;
            },
            5000);
    }

    HWND ActiveWindow() const
    {
        GUITHREADINFO info = {};
        info.cbSize = sizeof(info);
        GetGUIThreadInfo(GetWindowThreadProcessId(tvdesk.window(), nullptr), &info);
        return info.hwndActive;
    }
};

TEST_F(TvdeskFullScreen, F11FillsTheMonitorWithThePlayerAndEscapePutsEveryElementBack)
{
    WaitUntil([&] { return !tvdesk.Text(kDate).empty(); }, 3000);
    const WindowShape before = ShapeOf(tvdesk.window());
    ASSERT_TRUE(tvdesk.Visible(kCover));
    EXPECT_TRUE(SaveWindowPicture(tvdesk.window(), "tvdesk-before-full-screen.bmp"));

    Keys("F11");
    ExpectFullScreen();
    EXPECT_TRUE(SaveWindowPicture(tvdesk.window(), "tvdesk-full-screen.bmp"));

    Keys("Escape");
    EXPECT_TRUE(BackTo(before));
    ExpectSameShape(before, ShapeOf(tvdesk.window()));
    EXPECT_TRUE(SaveWindowPicture(tvdesk.window(), "tvdesk-after-full-screen.bmp"));

    // F11 leaves it too. Shift alone does nothing here: it keeps the second
    // F11 from following the first straight on (see the recall test).
    Keys("F11");
    ExpectFullScreen();
    Keys("shift F11");
    EXPECT_TRUE(BackTo(before));
    ExpectSameShape(before, ShapeOf(tvdesk.window()));
}

// Full screen from the tools panel shows the player; Alt+Enter brings the
// tools panel back as it was, the calendar hidden.
TEST_F(TvdeskFullScreen, AltEnterGoesFromTheToolsPanelToThePlayerAndBack)
{
    tvdesk.Click(kButton3);
    ASSERT_TRUE(BrowserShows(ButtonAddress("按钮3")));
    tvdesk.Click(kToolsButton);
    tvdesk.Click(kCalendarHideButton);
    const WindowShape before = ShapeOf(tvdesk.window());
    ASSERT_FALSE(tvdesk.Visible(kPlayer));

    Keys("alt+Return");
    ExpectFullScreen();
    Keys("shift alt+Return");
    ASSERT_TRUE(BackTo(before));
    ExpectSameShape(before, ShapeOf(tvdesk.window()));
    EXPECT_FALSE(tvdesk.Visible(kPlayer));
    EXPECT_FALSE(tvdesk.Visible(kCalendar));
}

// Full screen entered with the focus in the tools panel gives it back there.
TEST_F(TvdeskFullScreen, EscapeFromFullScreenGivesTheFocusBackWhereItWas)
{
    tvdesk.Click(kToolsButton);
    HWND calendar = tvdesk.Element(kCalendar);
    PostMessageW(calendar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(calendar, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    ASSERT_TRUE(WaitUntil([&] { return tvdesk.Focus() == calendar; }, 5000));
    Keys("F11");
    ExpectFullScreen();
    Keys("Escape");
    EXPECT_TRUE(WaitUntil([&] { return tvdesk.Focus() == calendar; }, 5000))
        << "the focus is on " << GetDlgCtrlID(tvdesk.Focus());
    Keys("Right");
    EXPECT_TRUE(WaitUntil([&] { return tvdesk.Text(kPlayer).empty() && tvdesk.Focus() == calendar; }, 2000));
}

TEST_F(TvdeskFullScreen, ChannelKeysWorkInFullScreenAndShowTheChannelsNameForAWhile)
{
    const WindowShape before = ShapeOf(tvdesk.window());
    Keys("F11");
    ExpectFullScreen();
    EXPECT_EQ(NameWindow(), nullptr) << "no name before a channel change";

    const struct {
        const char *keys;
        std::wstring address;
        const wchar_t *name;
    } kChanges[] = {
        {"Next", ButtonAddress("按钮1"), L"QTVN-1"},
        {"1 2", ButtonAddress("按钮12"), L"QTVN-12"},
        {"BackSpace", ButtonAddress("按钮1"), L"QTVN-1"},
        {"Up", ButtonAddress("按钮15"), L"QTVN-音乐"},
    };
    for (const auto &change : kChanges) {
        SCOPED_TRACE(change.keys);
        Keys(change.keys);
        EXPECT_TRUE(BrowserShows(change.address));
        EXPECT_TRUE(NameShown(change.name));
        HWND name = NameWindow();
        ASSERT_NE(name, nullptr);
        const RECT monitor = MonitorOf(tvdesk.window());
        const RECT place = ScreenRect(name);
        EXPECT_TRUE(place.left >= monitor.left && place.top >= monitor.top &&
                    place.right <= (monitor.left + monitor.right) / 2 && place.bottom <= (monitor.top + monitor.bottom) / 2)
            << "over the top-left of the picture: " << Describe(place);
        EXPECT_EQ(ActiveWindow(), tvdesk.window()) << "the name never takes the focus";
    }
    EXPECT_TRUE(SaveWindowPicture(tvdesk.window(), "tvdesk-full-screen-channel-name.bmp"));
    HWND name = NameWindow();
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(name); }, 5000)) << "the name stays";
    EXPECT_TRUE(tvdesk.Visible(kPlayer));

    // Back as before, except the cover: the channel chosen in full screen took it away.
    WindowShape uncovered = before;
    for (ElementState &element : uncovered.elements)
        element.visible = element.visible && element.id != kCover;
    Keys("Escape");
    EXPECT_TRUE(BackTo(uncovered));
    ExpectSameShape(uncovered, ShapeOf(tvdesk.window()));
    // Outside full screen a channel change shows no name.
    Keys("Next");
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮1")));
    EXPECT_FALSE(IsWindowVisible(NameWindow()));
}

TEST_F(TvdeskFullScreen, ClosingTheWindowInFullScreenEndsTheProgram)
{
    Keys("F11");
    ExpectFullScreen();
    Keys("alt+F4");
    EXPECT_EQ(tvdesk.WaitForExit(10000), 0);
}

// The items of the system menu, chosen as the menu would send them.
TEST_F(TvdeskFullScreen, AlwaysOnTopHoldsAcrossFullScreenAndTheMenuItemSwitchesFullScreen)
{
    const WindowShape before = ShapeOf(tvdesk.window());
    ASSERT_FALSE(Topmost(tvdesk.window()));
    PostMessageW(tvdesk.window(), WM_SYSCOMMAND, kSystemAlwaysOnTop, 0);
    EXPECT_TRUE(WaitUntil([&] { return Topmost(tvdesk.window()); }, 5000));

    PostMessageW(tvdesk.window(), WM_SYSCOMMAND, kSystemFullScreen, 0);
    ExpectFullScreen();
    WindowShape onTop = before;
    onTop.exStyle |= WS_EX_TOPMOST;
    Keys("Escape");
    EXPECT_TRUE(BackTo(onTop)) << "still on top after full screen";
    ExpectSameShape(onTop, ShapeOf(tvdesk.window()));

    PostMessageW(tvdesk.window(), WM_SYSCOMMAND, kSystemAlwaysOnTop, 0);
    EXPECT_TRUE(WaitUntil([&] { return !Topmost(tvdesk.window()); }, 5000));
    PostMessageW(tvdesk.window(), WM_SYSCOMMAND, kSystemFullScreen, 0);
    ExpectFullScreen();
    PostMessageW(tvdesk.window(), WM_SYSCOMMAND, kSystemFullScreen, 0);
    EXPECT_TRUE(BackTo(before));
    ExpectSameShape(before, ShapeOf(tvdesk.window()));
}

// Any route counts: a button, a key, the regional menu.
TEST_F(TvdeskFullScreen, BackspaceGoesBackToThePreviousChannelAndThenReturns)
{
    Keys("BackSpace 3");
    ASSERT_TRUE(BrowserShows(ButtonAddress("按钮3")));
    Keys("BackSpace Next");  // only one channel so far: nothing to go back to
    ASSERT_TRUE(BrowserShows(ButtonAddress("按钮4")));

    tvdesk.Click(kButton3);
    ASSERT_TRUE(BrowserShows(ButtonAddress("按钮3")));
    Keys("7");
    ASSERT_TRUE(BrowserShows(ButtonAddress("按钮7")));
    Keys("BackSpace");
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮3")));
    // The same key twice in a row, from two xdotool runs, now and then loses
    // the second under Wine; another key between (Esc does nothing in the
    // player) keeps it.
    Keys("Escape BackSpace");
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮7")));

    ASSERT_TRUE(ChooseRegionalChannel(0));
    Keys("BackSpace");
    EXPECT_TRUE(BrowserShows(ButtonAddress("按钮7")));
    Keys("Escape BackSpace");
    EXPECT_TRUE(BrowserShows(Wide(ChannelAddress(kRegionalChannels[0]))));
    // The same channel again changes nothing to go back to.
    tvdesk.Click(kButton1);
    tvdesk.Click(kButton1);
    Keys("Escape BackSpace");
    EXPECT_TRUE(BrowserShows(Wide(ChannelAddress(kRegionalChannels[0]))));
}

// Backspace typed into an edit box of the tools panel deletes there.
TEST_F(TvdeskFullScreen, BackspaceInAnEditBoxStaysThere)
{
    tvdesk.Click(kButton2);
    tvdesk.Click(kButton3);
    tvdesk.Click(kToolsButton);
    tvdesk.Click(kCalendarHideButton);
    HWND box = tvdesk.Element(kLotteryDigit1);
    SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    PostMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageW(box, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    ASSERT_TRUE(WaitUntil([&] { return tvdesk.Focus() == box; }, 5000));
    Keys("1 2 BackSpace 5");
    EXPECT_TRUE(WaitUntil([&] { return tvdesk.Text(kLotteryDigit1) == L"15"; }, 5000))
        << tvdesk.Text(kLotteryDigit1).c_str();
    EXPECT_EQ(tvdesk.Text(kPlayer), ButtonAddress("按钮3"));
}

}  // namespace
