// The main window in this process, with a clock the test sets and a power-off
// that only counts: the fonts, colours and cursor of the layout's texts, and
// the shutdown row as the window's own tick checks it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "element_ids.h"
#include "main_window_fixture.h"

namespace {

using tvdesk::CivilDateTime;

// A memory DC that the window's WM_CTLCOLORSTATIC answer is painted into.
struct MemoryDc {
    HDC dc = CreateCompatibleDC(nullptr);
    ~MemoryDc() { DeleteDC(dc); }
};

constexpr COLORREF kPlatformDefault = CLR_INVALID;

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
        {tvdesk::kEditBox1, 12}, {tvdesk::kEditBox2, 12}, {tvdesk::kEditBox3, 12},  {tvdesk::kEditBox4, 12},
        {tvdesk::kEditBox5, 12}, {tvdesk::kEditBox6, 12}, {tvdesk::kEditBox7, 12},  {tvdesk::kEditBox8, 12},
        {tvdesk::kEditBox9, 12}, {tvdesk::kEditBox10, 12}, {tvdesk::kDateBox1, 16},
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
    for (int id : {tvdesk::kLabel1, tvdesk::kTime, tvdesk::kButton1, tvdesk::kTransparentLabel3}) {
        EXPECT_FALSE(SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(Element(id)),
                                  MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)))
            << id;
        EXPECT_NE(GetCursor(), hand) << id;
    }
    EXPECT_TRUE(SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(Element(tvdesk::kTransparentLabel2)),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), hand);
}

// The window was created at 01:30 on the night daylight saving ends, so its
// shutdown row holds 01:27. At 02:00 the clock shows 01:00 again and passes
// 01:27 a second time: the start values must not fire. A moment entered
// ahead then fires once, also when no tick falls on its second.
TEST_F(MainWindowTest, TheTickFiresOnlyAMomentEnteredAfterTheStartAndOnlyOnce)
{
    wchar_t text[8] = {};
    GetWindowTextW(Element(tvdesk::kEditBox2), text, 8);
    ASSERT_STREQ(text, L"27");
    TickFor({2023, 10, 29, 1, 30, 1}, 60);
    TickFor({2023, 10, 29, 1, 0, 0}, 40 * 60);
    EXPECT_EQ(power.calls, 0) << "the start values fired";

    SetDlgItemTextW(window, tvdesk::kEditBox1, L"1");
    SetDlgItemTextW(window, tvdesk::kEditBox2, L"45");
    SetDlgItemTextW(window, tvdesk::kEditBox3, L"0");
    TickFor({2023, 10, 29, 1, 40, 0}, 5 * 60);  // up to 01:44:59
    EXPECT_EQ(power.calls, 0);
    TickFor({2023, 10, 29, 1, 45, 1}, 60);  // the tick of 01:45:00 is missed
    EXPECT_EQ(power.calls, 1);
    TickFor({2023, 10, 29, 1, 40, 0}, 10 * 60);  // the clock set back over it
    EXPECT_EQ(power.calls, 1);
}

// Typing moves the fields one key at a time while the tick reads them: with
// hour 2 and second 40 in place, the "0" of minute "05" typed at 02:00:39
// makes 02:00:40 for a moment. Only the finished moment may switch off.
TEST_F(MainWindowTest, AHalfTypedMinuteNeverSwitchesOff)
{
    TickFor({2023, 10, 29, 1, 30, 1}, 29 * 60);
    SetDlgItemTextW(window, tvdesk::kEditBox1, L"2");
    SetDlgItemTextW(window, tvdesk::kEditBox2, L"");
    SetDlgItemTextW(window, tvdesk::kEditBox3, L"40");
    TickFor({2023, 10, 29, 1, 59, 1}, 99);  // up to 02:00:39
    SetDlgItemTextW(window, tvdesk::kEditBox2, L"0");
    TickAt({2023, 10, 29, 2, 0, 40});
    EXPECT_EQ(power.calls, 0) << "the half-typed minute switched off";
    SetDlgItemTextW(window, tvdesk::kEditBox2, L"05");
    TickFor({2023, 10, 29, 2, 0, 41}, 299);  // up to 02:05:39
    EXPECT_EQ(power.calls, 0);
    TickAt({2023, 10, 29, 2, 5, 40});
    EXPECT_EQ(power.calls, 1) << "the finished moment fires when it comes";
}

}  // namespace
