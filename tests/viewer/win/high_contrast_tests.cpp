// tvdesk while the system's high-contrast mode is on (a stand-in answers for
// the system, which under Wine always says "off"): system colours for the
// labels and the calendar, plain system menus, and the switch while the
// window runs. Saves a screenshot at the scale of the run. The cases use the
// window's own fixture: a program registers the window's classes once.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "element_ids.h"
#include "high_contrast.h"
#include "lunar_month_view.h"
#include "main_window_fixture.h"
#include "screenshot.h"

namespace {

using main_window_fixture::MainWindowTest;
using main_window_fixture::PumpMessages;

// Stands in for the system's answer.
class StandInContrast final : public tvdesk::ContrastSetting {
public:
    bool HighContrast() override { return on; }
    bool on = false;
};

// The setting changes and the system says so with `message`.
void Switch(HWND window, StandInContrast &contrast, UINT message, bool on)
{
    contrast.on = on;
    SendMessageW(window, message, message == WM_SETTINGCHANGE ? SPI_SETHIGHCONTRAST : 0, 0);
    PumpMessages();
}

// The tools panel with the calendar on a known month, its first day selected.
HWND ShowCalendar(HWND window)
{
    SendMessageW(window, WM_COMMAND, tvdesk::kToolsButton, 0);
    HWND calendar = GetDlgItem(window, tvdesk::kCalendar);
    SendMessageW(calendar, LMV_SETMONTH, 2026, 12);
    SetFocus(calendar);
    SendMessageW(calendar, WM_KEYDOWN, VK_HOME, 0);
    return calendar;
}

void Redraw(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages();
}

// The colour on screen at a point of a child's client area.
COLORREF PixelOf(HWND child, POINT at)
{
    ClientToScreen(child, &at);
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

// Near a corner of a day's cell: inside any mark, off the texts.
COLORREF CellColour(HWND calendar, int day, int dpi)
{
    RECT cell = {};
    SendMessageW(calendar, LMV_GETDAYRECT, static_cast<WPARAM>(day), reinterpret_cast<LPARAM>(&cell));
    return PixelOf(calendar, {cell.left + 4 * dpi / 96, cell.top + 4 * dpi / 96});
}

COLORREF TitleColour(HWND calendar)
{
    return PixelOf(calendar, {2, 2});
}

bool Skinned(HMENU menu)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    return GetMenuItemInfoW(menu, 0, TRUE, &info) && (info.fType & MFT_OWNERDRAW) != 0;
}

TEST_F(MainWindowTest, HighContrastDrawsEverythingInSystemColours)
{
    const std::string name = "tvdesk-high-contrast-" + std::to_string(state.dpi) + "dpi.bmp";
    const std::wstring path = ArtifactPath(name.c_str());
    ASSERT_FALSE(path.empty()) << "TVDESK_ARTIFACTS names no folder";
    StandInContrast contrast;
    state.contrast = &contrast;
    Switch(window, contrast, WM_SETTINGCHANGE, true);
    HWND calendar = ShowCalendar(window);
    Redraw(window);

    EXPECT_FALSE(Skinned(state.regionalMenu.get())) << "plain system menus";
    EXPECT_FALSE(Skinned(state.extraMenu.get()));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), TitleColour(calendar)) << "the calendar's title bar";
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), CellColour(calendar, 2, state.dpi)) << "a day's cell";
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), CellColour(calendar, 1, state.dpi)) << "the selected day";
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), PixelOf(Element(tvdesk::kTransparentLabel7), {1, 1}))
        << "no picture behind a label's text";

    RECT client = {};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&client), 2);
    HDC screen = GetDC(nullptr);
    const std::string problem = SaveScreenshot(screen, client, path);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ("", problem);
    state.contrast = nullptr;
}

TEST_F(MainWindowTest, SwitchingHighContrastWhileTvdeskRunsRedrawsEverything)
{
    StandInContrast contrast;
    state.contrast = &contrast;
    HWND calendar = ShowCalendar(window);
    const COLORREF ownTitle = RGB(0xFF, 0x80, 0xC0);  // the calendar's own pink
    const struct {
        UINT message;
        bool on;
    } kSwitches[] = {{WM_SETTINGCHANGE, true}, {WM_SETTINGCHANGE, false}, {WM_THEMECHANGED, true},
                     {WM_THEMECHANGED, false}};
    for (const auto &change : kSwitches) {
        SCOPED_TRACE(change.on);
        Switch(window, contrast, change.message, change.on);
        UpdateWindow(window);
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        EXPECT_EQ(!change.on, Skinned(state.regionalMenu.get()));
        EXPECT_EQ(change.on ? GetSysColor(COLOR_WINDOW) : ownTitle, TitleColour(calendar));
    }
    state.contrast = nullptr;
}

}  // namespace
