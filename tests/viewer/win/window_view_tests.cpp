// The main window in this process as the player is watched: the title and
// the regional menu name the channel, full screen is topmost only while the
// window is active, a double-click on the picture toggles full screen and the
// pointer hides over it while the mouse rests.
#include <gtest/gtest.h>

#include <windows.h>

#include "channel_table.h"
#include "element_ids.h"
#include "main_window_fixture.h"
#include "message_routing.h"
#include "wide_text.h"
#include "window_text.h"

namespace {

using main_window_fixture::PumpMessages;
using namespace tvdesk;

bool Topmost(HWND window)
{
    return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// Whether `upper` lies above `lower` in the z-order.
bool Above(HWND upper, HWND lower)
{
    for (HWND next = GetWindow(upper, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT))
        if (next == lower)
            return true;
    return false;
}

class WindowViewTest : public MainWindowTest {
protected:
    void Choose(int command) { SendMessageW(window, WM_COMMAND, static_cast<WPARAM>(command), 0); }
    std::wstring Title() const { return win32::ReadWindowText(window); }
    bool Checked(int command) const
    {
        return (GetMenuState(state.regionalMenu.get(), static_cast<UINT>(command), MF_BYCOMMAND) & MF_CHECKED) != 0;
    }

    // The innermost window of the picture, where the mouse lands on it.
    HWND Picture() const
    {
        HWND inner = Element(kPlayer);
        while (HWND child = GetWindow(inner, GW_CHILD))
            inner = child;
        return inner;
    }

    // A mouse message as the message loop gets it, through the window's routing.
    void Mouse(HWND target, UINT message, POINT at, DWORD time)
    {
        MSG msg = {};
        msg.hwnd = target;
        msg.message = message;
        msg.pt = at;
        msg.time = time;
        POINT client = at;
        ScreenToClient(target, &client);
        msg.lParam = MAKELPARAM(client.x, client.y);
        if (!RouteMainWindowMessage(state, msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    // A click: down and up; `second` sends the second down as a double-click.
    void Click(HWND target, POINT at, DWORD time, bool dblclk = false)
    {
        Mouse(target, dblclk ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, at, time);
        Mouse(target, WM_LBUTTONUP, at, time + 10);
    }

    bool PointerShows() const
    {
        CURSORINFO info = {};
        info.cbSize = sizeof(info);
        return GetCursorInfo(&info) && (info.flags & CURSOR_SHOWING) != 0;
    }
};

TEST_F(WindowViewTest, TheTitleAndTheRegionalMenuNameTheChannel)
{
    EXPECT_EQ(Title(), L"QTVN 网络电视");
    const struct {
        int command;
        const wchar_t *title;
        int checked;  // the regional entry checked, or 0
    } kChoices[] = {
        {kButton3, L"QTVN 网络电视 - QTVN-3", 0},
        {kRegionalMenuFirst + 0, L"QTVN 网络电视 - 北京卫视", kRegionalMenuFirst + 0},
        {kRegionalMenuFirst + 28, L"QTVN 网络电视 - 新疆卫视", kRegionalMenuFirst + 28},
        {kButton14, L"QTVN 网络电视 - QTVN-少儿", 0},
    };
    for (const auto &choice : kChoices) {
        Choose(choice.command);
        EXPECT_EQ(Title(), choice.title);
        for (std::size_t i = 0; i < kRegionalChannelCount; ++i) {
            const int entry = kRegionalMenuFirst + static_cast<int>(i);
            EXPECT_EQ(Checked(entry), entry == choice.checked) << win32::WideToUtf8(choice.title) << ", entry " << i;
        }
    }
}

// Three columns of at most eleven, not one of 31.
TEST_F(WindowViewTest, TheRegionalMenuStandsInThreeColumns)
{
    HMENU menu = state.regionalMenu.get();
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(kRegionalChannelCount));
    int columns = 1;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        MENUITEMINFOW info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE;
        ASSERT_TRUE(GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info));
        if (info.fType & (MFT_MENUBREAK | MFT_MENUBARBREAK)) {
            EXPECT_EQ(i % 11, 0) << i;
            ++columns;
        }
    }
    EXPECT_EQ(columns, 3);
}

// Alt+Tab to another program: the full-screen window leaves the topmost band,
// so that the program switched to, brought to the top as the system does,
// lies above it; activated again the player is topmost again.
TEST_F(WindowViewTest, FullScreenIsTopmostOnlyWhileTheWindowIsActive)
{
    HWND other = CreateWindowExW(0, L"STATIC", L"another program", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    SetForegroundWindow(window);
    PumpMessages();
    ASSERT_EQ(GetActiveWindow(), window);
    SendMessageW(window, WM_SYSCOMMAND, kSystemFullScreen, 0);
    ASSERT_TRUE(state.fullScreen.on);
    EXPECT_TRUE(Topmost(window));

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        SetForegroundWindow(other);
        SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        PumpMessages();
        ASSERT_EQ(GetActiveWindow(), other);
        EXPECT_FALSE(Topmost(window)) << "topmost while another program is active";
        EXPECT_TRUE(Above(other, window)) << "the program switched to lies under the player";
        SetForegroundWindow(window);
        PumpMessages();
        ASSERT_EQ(GetActiveWindow(), window);
        EXPECT_TRUE(Topmost(window)) << "not topmost again once active";
        EXPECT_TRUE(Above(window, other));
    }

    // "总在最前" keeps it on top whatever is active.
    SendMessageW(window, WM_SYSCOMMAND, kSystemAlwaysOnTop, 0);
    SetForegroundWindow(other);
    PumpMessages();
    EXPECT_TRUE(Topmost(window));
    SetForegroundWindow(window);
    PumpMessages();
    SendMessageW(window, WM_SYSCOMMAND, kSystemFullScreen, 0);
    EXPECT_TRUE(Topmost(window));
    DestroyWindow(other);
    PumpMessages();
}

TEST_F(WindowViewTest, ADoubleClickOnThePictureTogglesFullScreen)
{
    Choose(kButton1);
    PumpMessages();
    HWND picture = Picture();
    RECT place = {};
    GetWindowRect(Element(kPlayer), &place);
    const POINT at = {place.left + 100, place.top + 100};
    const DWORD gap = GetDoubleClickTime();
    DWORD time = GetTickCount();
    const struct {
        const char *what;
        DWORD after;     // since the first click
        POINT second;    // where the second lands
        bool dblclk;     // the second comes as WM_LBUTTONDBLCLK
        bool toggles;
    } kPairs[] = {
        {"a double-click", 100, at, true, true},
        {"two presses in time", 100, at, false, true},
        {"two presses too far apart in time", gap + 100, at, false, false},
        {"two presses far apart on the picture", 100, {at.x + 100, at.y}, false, false},
        {"back from full screen", 100, at, true, true},
    };
    bool full = false;
    for (const auto &pair : kPairs) {
        SCOPED_TRACE(pair.what);
        time += 10 * gap;
        Click(picture, at, time);
        EXPECT_EQ(state.fullScreen.on, full) << "one click toggled";
        Click(picture, pair.second, time + pair.after, pair.dblclk);
        full = full != pair.toggles;
        EXPECT_EQ(state.fullScreen.on, full);
        picture = Picture();
    }
    EXPECT_TRUE(state.fullScreen.on);
    // Only the picture: a double-click elsewhere is not the player's.
    SendMessageW(window, WM_SYSCOMMAND, kSystemFullScreen, 0);
    time += 10 * gap;
    RECT button = {};
    GetWindowRect(Element(kButton2), &button);
    const POINT onButton = {button.left + 5, button.top + 5};
    Click(Element(kButton2), onButton, time);
    Click(Element(kButton2), onButton, time + 100, true);
    EXPECT_FALSE(state.fullScreen.on);
}

TEST_F(WindowViewTest, ThePointerHidesInFullScreenUntilTheMouseMoves)
{
    SetForegroundWindow(window);
    PumpMessages();
    ASSERT_TRUE(PointerShows());
    SendMessageW(window, WM_TIMER, kPointerHideTimer, 0);
    EXPECT_TRUE(PointerShows()) << "hidden outside full screen";

    SendMessageW(window, WM_SYSCOMMAND, kSystemFullScreen, 0);
    ASSERT_TRUE(state.fullScreen.on);
    EXPECT_TRUE(PointerShows());
    SendMessageW(window, WM_TIMER, kPointerHideTimer, 0);
    EXPECT_FALSE(PointerShows()) << "the pointer rests over the picture";
    const POINT at = state.fullScreen.pointerAt;
    Mouse(Picture(), WM_MOUSEMOVE, at, GetTickCount());
    EXPECT_FALSE(PointerShows()) << "a move to the same place is no movement";
    Mouse(Picture(), WM_MOUSEMOVE, {at.x + 3, at.y}, GetTickCount());
    EXPECT_TRUE(PointerShows()) << "the mouse moved";
    SendMessageW(window, WM_TIMER, kPointerHideTimer, 0);
    EXPECT_FALSE(PointerShows());
    SendMessageW(window, WM_SYSCOMMAND, kSystemFullScreen, 0);
    EXPECT_TRUE(PointerShows()) << "hidden after full screen";
}

}  // namespace
