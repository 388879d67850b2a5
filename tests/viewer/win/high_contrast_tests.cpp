// tvdesk while the system's high-contrast mode is on (a stand-in answers for
// the system, which under Wine always says "off"): system colours for the
// labels and the calendar, plain system menus, and the switch while the
// window runs. Saves a screenshot at the scale of the run.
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

class StandInContrast final : public tvdesk::ContrastSetting {
public:
    bool HighContrast() override { return on; }
    bool on = false;
};

class HighContrastTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        state.contrast = &contrast;
        contrast.on = true;
        MainWindowTest::SetUp();
        // The tools panel with the calendar on a known month, its first day selected.
        SendMessageW(window, WM_COMMAND, tvdesk::kButton18, 0);
        calendar = Element(tvdesk::kLunarCalendar1);
        SendMessageW(calendar, LMV_SETMONTH, 2026, 12);
        SetFocus(calendar);
        SendMessageW(calendar, WM_KEYDOWN, VK_HOME, 0);
        Redraw();
    }

    void Redraw()
    {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpMessages();
    }

    // The colour on screen at a point of a child's client area.
    COLORREF PixelOf(HWND child, POINT at) const
    {
        ClientToScreen(child, &at);
        HDC screen = GetDC(nullptr);
        const COLORREF colour = GetPixel(screen, at.x, at.y);
        ReleaseDC(nullptr, screen);
        return colour;
    }

    RECT DayCell(int day) const
    {
        RECT cell = {};
        SendMessageW(calendar, LMV_GETDAYRECT, static_cast<WPARAM>(day), reinterpret_cast<LPARAM>(&cell));
        return cell;
    }

    // Near a corner of the cell: inside any mark, off the texts.
    COLORREF CellColour(int day) const
    {
        const RECT cell = DayCell(day);
        return PixelOf(calendar, {cell.left + 4 * state.dpi / 96, cell.top + 4 * state.dpi / 96});
    }

    COLORREF TitleColour() const { return PixelOf(calendar, {2, 2}); }

    bool MenusSkinned() const
    {
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        bool skinned = true;
        for (HMENU menu : {state.regionalMenu.get(), state.extraMenu.get()}) {
            EXPECT_TRUE(GetMenuItemInfoW(menu, 0, TRUE, &info));
            skinned = skinned && (info.fType & MFT_OWNERDRAW) != 0;
        }
        return skinned;
    }

    StandInContrast contrast;
    HWND calendar = nullptr;
};

TEST_F(HighContrastTest, EverythingIsDrawnInSystemColours)
{
    const std::string name = "tvdesk-high-contrast-" + std::to_string(state.dpi) + "dpi.bmp";
    const std::wstring path = ArtifactPath(name.c_str());
    ASSERT_FALSE(path.empty()) << "TVDESK_ARTIFACTS names no folder";

    EXPECT_FALSE(MenusSkinned()) << "plain system menus";
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), TitleColour()) << "the calendar's title bar";
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), CellColour(2)) << "a day's cell";
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), CellColour(1)) << "the selected day";
    HWND label = Element(tvdesk::kTransparentLabel7);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), PixelOf(label, {1, 1})) << "no picture behind a label's text";

    RECT client = {};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&client), 2);
    HDC screen = GetDC(nullptr);
    const std::string problem = SaveScreenshot(screen, client, path);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ("", problem);
}

TEST_F(HighContrastTest, SwitchingWhileTvdeskRunsRedrawsEverything)
{
    const COLORREF ownTitle = RGB(0xFF, 0x80, 0xC0);  // the calendar's own pink
    const struct {
        UINT message;
        bool on;
    } kSwitches[] = {{WM_SETTINGCHANGE, false}, {WM_SETTINGCHANGE, true}, {WM_THEMECHANGED, false},
                     {WM_THEMECHANGED, true}};
    for (const auto &change : kSwitches) {
        SCOPED_TRACE(change.on);
        contrast.on = change.on;
        SendMessageW(window, change.message, change.message == WM_SETTINGCHANGE ? SPI_SETHIGHCONTRAST : 0, 0);
        PumpMessages();
        UpdateWindow(window);
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        EXPECT_EQ(!change.on, MenusSkinned());
        EXPECT_EQ(change.on ? GetSysColor(COLOR_WINDOW) : ownTitle, TitleColour());
    }
}

}  // namespace
