// The lunar month calendar view in a real window: day cells with festivals,
// lunar festivals, solar terms, nines and 伏, titles, page turning by buttons
// and keys, the today mark, the selection and the day tooltip, and
// screenshots to look at.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lunar_month_geometry.h"
#include "month_view_fixture.h"

namespace {

std::vector<std::wstring> SplitLines(const std::wstring &text)
{
    std::vector<std::wstring> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(L'\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::wstring::npos)
            return lines;
        start = end + 1;
    }
}

class LunarMonthViewTest : public MonthViewFixture {
protected:
    std::pair<int, int> Month() const
    {
        const LRESULT packed = SendMessageW(view, LMV_GETMONTH, 0, 0);
        return {HIWORD(packed), LOWORD(packed)};
    }

    std::wstring DayText(int day, int capacity = 64) const
    {
        std::vector<wchar_t> buffer(static_cast<size_t>(capacity) + 1, L'#');
        const LRESULT length = SendMessageW(view, LMV_GETDAYTEXT, MAKEWPARAM(day, capacity),
                                            reinterpret_cast<LPARAM>(buffer.data()));
        return std::wstring(buffer.data(), static_cast<size_t>(length));
    }

    std::wstring Title() const
    {
        wchar_t text[64] = {};
        GetWindowTextW(view, text, 64);
        return text;
    }

    RECT DayRect(int day) const
    {
        RECT r = {};
        EXPECT_TRUE(SendMessageW(view, LMV_GETDAYRECT, static_cast<WPARAM>(day), reinterpret_cast<LPARAM>(&r)))
            << day;
        return r;
    }

    POINT DayCentre(int day) const
    {
        const RECT r = DayRect(day);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    void ClickDay(int day)
    {
        const POINT at = DayCentre(day);
        SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        SendMessageW(view, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }

    // The mouse comes to rest on a day's cell: the pointer is put there so
    // that the view's mouse tracking sees it inside.
    void HoverDay(int day)
    {
        POINT at = DayCentre(day);
        POINT screen = at;
        ClientToScreen(view, &screen);
        SetCursorPos(screen.x, screen.y);
        SendMessageW(view, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        SendMessageW(view, WM_MOUSEHOVER, 0, MAKELPARAM(at.x, at.y));
    }

    // A key as the view gets it, with Ctrl held or not.
    void Press(WPARAM key, bool control = false)
    {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = control ? 0x80 : 0;
        SetKeyboardState(keys);
        SendMessageW(view, WM_KEYDOWN, key, 0);
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
    }

    HWND Tooltip() const { return reinterpret_cast<HWND>(SendMessageW(view, LMV_GETTOOLTIPS, 0, 0)); }

    bool TipShown() const { return Tooltip() && IsWindowVisible(Tooltip()); }

    std::wstring TipText() const
    {
        std::vector<wchar_t> buffer(1024, L'\0');
        TTTOOLINFOW tool = {};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = view;
        tool.uId = reinterpret_cast<UINT_PTR>(view);
        tool.lpszText = buffer.data();
        SendMessageW(Tooltip(), TTM_GETTEXTW, buffer.size(), reinterpret_cast<LPARAM>(&tool));
        return buffer.data();
    }

    void ClickPart(WPARAM part)
    {
        RECT r = {};
        ASSERT_TRUE(SendMessageW(view, LMV_GETPARTRECT, part, reinterpret_cast<LPARAM>(&r)));
        const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(view, WM_LBUTTONUP, 0, at);
    }
};

TEST_F(LunarMonthViewTest, DayCellsShowNumberLunarTextAndFestival)
{
    const struct {
        int year;
        int month;
        int day;
        std::vector<std::wstring> lines;
    } kCases[] = {
        // An ordinary lunar day under its number; the festival table's row below.
        {2008, 8, 8, {L"8", L"初八", L"末伏", L"中国男子节（爸爸节）"}},
        {2008, 8, 2, {L"2", L"初二"}},
        // The first day of a lunar month shows the month's name.
        {2008, 8, 1, {L"1", L"七月", L"建军节"}},
        {2008, 8, 31, {L"31", L"八月"}},
        {2008, 2, 7, {L"7", L"正月", L"春节"}},
        {2020, 5, 23, {L"23", L"闰四月", L"国际牛奶日"}},
        // No row in the festival table: no festival line, not the decorative fallback.
        {2008, 2, 29, {L"29", L"廿三"}},
        // Rows that match several days, and two names in one text.
        {2008, 11, 21, {L"21", L"廿四", L"彝族年"}},
        {2009, 3, 17, {L"17", L"廿一", L"中国国医节 国际航海日"}},
        // The lunar festival, the public holiday, the term, the nine or 伏,
        // then the festival table's other rows.
        {2008, 8, 7, {L"7", L"初七", L"七夕", L"立秋"}},
        {2008, 3, 5, {L"5", L"廿八", L"惊蛰", L"学雷锋"}},
        {2024, 12, 21, {L"21", L"廿一", L"冬至", L"一九", L"国际篮球日"}},
        {2020, 10, 1, {L"1", L"十五", L"中秋", L"国庆节"}},
        // A movable row on a fixed row's day: a line each.
        {2018, 4, 1, {L"1", L"十六", L"愚人节", L"复活节"}},
        // Lunar festivals;
        // 除夕 on a 廿九; none in a leap month (闰五月初五 2009).
        {2008, 9, 14, {L"14", L"十五", L"中秋"}},
        {2025, 1, 28, {L"28", L"廿九", L"除夕"}},
        {2025, 1, 29, {L"29", L"正月", L"春节"}},
        {2009, 5, 28, {L"28", L"初五", L"端午"}},
        {2009, 6, 27, {L"27", L"初五"}},
        // The first days of a nine and of a 伏, not the days after.
        {2024, 12, 30, {L"30", L"三十", L"二九"}},
        {2024, 12, 31, {L"31", L"腊月"}},
        {2023, 7, 11, {L"11", L"廿四", L"初伏", L"世界人口日"}},
        {2023, 7, 12, {L"12", L"廿五"}},
    };
    for (const auto &c : kCases) {
        ASSERT_TRUE(SetMonth(c.year, c.month));
        EXPECT_EQ(c.lines, SplitLines(DayText(c.day))) << c.year << "-" << c.month << "-" << c.day;
    }
}

// The days of a month whose cells carry a solar term's name, found by
// reading every cell.
TEST_F(LunarMonthViewTest, TermNamesStandInTheCellsOfTheirDays)
{
    const std::set<std::wstring> kTermNames = {
        L"小寒", L"大寒", L"立春", L"雨水", L"惊蛰", L"春分", L"清明", L"谷雨",
        L"立夏", L"小满", L"芒种", L"夏至", L"小暑", L"大暑", L"立秋", L"处暑",
        L"白露", L"秋分", L"寒露", L"霜降", L"立冬", L"小雪", L"大雪", L"冬至"};
    const struct {
        int year;
        int month;
        std::map<int, std::wstring> terms;
    } kCases[] = {
        {2008, 8, {{7, L"立秋"}, {23, L"处暑"}}},
        {2024, 12, {{6, L"大雪"}, {21, L"冬至"}}},
        // 冬至 2021 came at 23:59 Beijing time, still on the 21st.
        {2021, 12, {{7, L"大雪"}, {21, L"冬至"}}},
        {1901, 1, {{6, L"小寒"}, {21, L"大寒"}}},
        {2100, 12, {{7, L"大雪"}, {22, L"冬至"}}},
    };
    for (const auto &c : kCases) {
        ASSERT_TRUE(SetMonth(c.year, c.month));
        std::map<int, std::wstring> found;
        for (int day = 1; !DayText(day).empty(); ++day) {
            const std::vector<std::wstring> lines = SplitLines(DayText(day));
            for (size_t i = 2; i < lines.size(); ++i) {
                if (kTermNames.count(lines[i]))
                    found[day] = lines[i];
            }
        }
        EXPECT_EQ(c.terms, found) << c.year << "-" << c.month;
    }
}

// The tooltip holds the whole text of the day under the mouse, names longer
// than a cell uncut, and goes when the mouse leaves.
TEST_F(LunarMonthViewTest, HoverShowsTheDaysWholeText)
{
    const struct {
        int year;
        int month;
        int day;
        const wchar_t *text;
    } kCases[] = {
        {2024, 12, 21,
         L"2024年12月21日\r\n农历甲辰年冬月廿一\r\n国际篮球日\r\n冬至\r\n甲辰年 丙子月 己未日 【龙年】\r\n"
         L"一九第1天\r\n冬至 初候 蚯蚓结"},
        {2008, 11, 29,
         L"2008年11月29日\r\n农历戊子年冬月初二\r\n国际声援巴勒斯坦人民日\r\n戊子年 癸亥月 癸酉日 【鼠年】\r\n"
         L"小雪 二候 天气上升地气下降"},
        {2008, 12, 19,
         L"2008年12月19日\r\n农历戊子年冬月廿二\r\n岚石生日（1992.12.19）\r\n戊子年 甲子月 癸巳日 【鼠年】\r\n"
         L"大雪 三候 荔挺出"},
        {2008, 8, 2,
         L"2008年8月2日\r\n农历戊子年七月初二\r\n戊子年 己未月 甲戌日 【鼠年】\r\n中伏第5天\r\n大暑 三候 大雨时行"},
        {2026, 2, 17,
         L"2026年2月17日\r\n农历丙午年正月初一\r\n丙午年 庚寅月 壬戌日 【马年】\r\n春节\r\n休 春节\r\n七九第5天\r\n"
         L"立春 三候 鱼陟负冰"},
    };
    for (const auto &c : kCases) {
        ASSERT_TRUE(SetMonth(c.year, c.month));
        EXPECT_FALSE(TipShown()) << "a new page starts without a tooltip";
        HoverDay(c.day);
        EXPECT_TRUE(TipShown()) << c.day;
        EXPECT_EQ(c.text, TipText());
    }
    SendMessageW(view, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(TipShown());
}

// The keys move the selection as in every calendar control: Left/Right a
// day, Up/Down a week, PageUp/PageDown a month, Ctrl+PageUp/PageDown a year,
// Home/End the month's first and last day. After each key the tooltip shows
// the selected day, below its cell.
TEST_F(LunarMonthViewTest, KeysMoveTheSelectionAndShowItsDay)
{
    SetFocus(view);
    ASSERT_TRUE(SetMonth(2008, 8));
    ClickDay(6);
    EXPECT_EQ(6, SelectedDay());
    const struct {
        const char *what;
        WPARAM key;
        bool control;
        std::pair<int, int> month;
        int selected;
        const wchar_t *tipStart;
    } kSteps[] = {
        {"Right", VK_RIGHT, false, {2008, 8}, 7, L"2008年8月7日\r\n农历戊子年七月初七\r\n立秋"},
        {"Left", VK_LEFT, false, {2008, 8}, 6, L"2008年8月6日\r\n"},
        {"Down", VK_DOWN, false, {2008, 8}, 13, L"2008年8月13日\r\n"},
        {"Up", VK_UP, false, {2008, 8}, 6, L"2008年8月6日\r\n"},
        {"PageDown", VK_NEXT, false, {2008, 9}, 6, L"2008年9月6日\r\n"},
        {"PageUp", VK_PRIOR, false, {2008, 8}, 6, L"2008年8月6日\r\n"},
        {"Ctrl+PageDown", VK_NEXT, true, {2009, 8}, 6, L"2009年8月6日\r\n"},
        {"Ctrl+PageUp", VK_PRIOR, true, {2008, 8}, 6, L"2008年8月6日\r\n"},
        {"End", VK_END, false, {2008, 8}, 31, L"2008年8月31日\r\n"},
        {"Home", VK_HOME, false, {2008, 8}, 1, L"2008年8月1日\r\n"},
        {"Left from the first", VK_LEFT, false, {2008, 7}, 31, L"2008年7月31日\r\n"},
        {"Right from the last", VK_RIGHT, false, {2008, 8}, 1, L"2008年8月1日\r\n"},
        {"Up across the month's start", VK_UP, false, {2008, 7}, 25, L"2008年7月25日\r\n"},
        {"Down across the month's end", VK_DOWN, false, {2008, 8}, 1, L"2008年8月1日\r\n"},
    };
    for (const auto &step : kSteps) {
        Press(step.key, step.control);
        EXPECT_EQ(step.month, Month()) << step.what;
        EXPECT_EQ(step.selected, SelectedDay()) << step.what;
        EXPECT_TRUE(TipShown()) << step.what;
        EXPECT_EQ(0u, TipText().find(step.tipStart)) << step.what;
    }

    // Just below the view, level with the selected cell (the control may
    // nudge itself a pixel).
    ClickDay(6);
    Press(VK_LEFT);
    Press(VK_RIGHT);
    RECT cell = DayRect(6);
    MapWindowPoints(view, nullptr, reinterpret_cast<POINT *>(&cell), 2);
    RECT tip = {}, area = {};
    GetWindowRect(Tooltip(), &tip);
    GetWindowRect(view, &area);
    EXPECT_NEAR(cell.left, tip.left, 2);
    EXPECT_NEAR(area.bottom, tip.top, 4);

    // Losing the focus takes the tooltip away.
    SetFocus(host->get());
    EXPECT_FALSE(TipShown());
}

// The keyboard's tooltip hides no day: with any day of 2026-02 selected it
// lies clear of every cell (除夕 and 春节 on the 16th and 17th among them),
// and it goes by itself after a while, as the hover tooltip does.
TEST_F(LunarMonthViewTest, TheKeyboardTooltipCoversNoDayAndGoesAfterAWhile)
{
    SetFocus(view);
    ASSERT_TRUE(SetMonth(2026, 2));
    for (int day = 1; day <= 28; ++day) {
        Press(day == 1 ? VK_HOME : VK_RIGHT);
        ASSERT_EQ(day, SelectedDay());
        ASSERT_TRUE(TipShown()) << day;
        RECT tip = {};
        GetWindowRect(Tooltip(), &tip);
        for (int other = 1; other <= 28; ++other) {
            RECT cell = DayRect(other);
            MapWindowPoints(view, nullptr, reinterpret_cast<POINT *>(&cell), 2);
            RECT common = {};
            EXPECT_FALSE(IntersectRect(&common, &tip, &cell)) << "selected " << day << ", the tooltip covers " << other;
        }
    }
    SendMessageW(view, WM_TIMER, kLunarMonthViewTipTimer, 0);
    EXPECT_FALSE(TipShown()) << "the keyboard's tooltip stays";
    EXPECT_EQ(28, SelectedDay());

    HoverDay(16);
    ASSERT_TRUE(TipShown());
    SendMessageW(view, WM_TIMER, kLunarMonthViewTipTimer, 0);
    EXPECT_FALSE(TipShown()) << "the hover tooltip stays";
    SetFocus(host->get());
}

// However wide the day's text, the keyboard's tooltip ends no further right
// than the view (beside it lie other controls) and starts under the cell
// where it fits there: every day of February 2027, whose 春节 days carry
// 休 or 班 and a pentad besides.
TEST_F(LunarMonthViewTest, TheKeyboardTooltipEndsNoFurtherRightThanTheView)
{
    SetFocus(view);
    ASSERT_TRUE(SetMonth(2027, 2));
    RECT area = {};
    GetWindowRect(view, &area);
    for (int day = 1; day <= 28; ++day) {
        Press(day == 1 ? VK_HOME : VK_RIGHT);
        ASSERT_TRUE(TipShown()) << day;
        RECT tip = {}, cell = DayRect(day);
        GetWindowRect(Tooltip(), &tip);
        MapWindowPoints(view, nullptr, reinterpret_cast<POINT *>(&cell), 2);
        EXPECT_LE(tip.right, area.right + 2) << day;
        EXPECT_LE(tip.left, cell.left + 2) << day;
        if (cell.left + (tip.right - tip.left) <= area.right) {
            EXPECT_NEAR(cell.left, tip.left, 2) << day;
        }
        EXPECT_NEAR(area.bottom, tip.top, 4) << day;
    }
    SetFocus(host->get());
}

// A month turn keeps the day last chosen: 31 January goes to the end of
// February and on to 31 March, by keys, title buttons and the wheel alike;
// choosing a day starts from that day.
TEST_F(LunarMonthViewTest, PageTurnsKeepTheDayLastChosen)
{
    ASSERT_TRUE(SetMonth(2008, 1));
    ClickDay(31);
    const struct {
        const char *what;
        UINT message;
        WPARAM wParam;
        std::pair<int, int> month;
        int selected;
    } kSteps[] = {
        {"PageDown", WM_KEYDOWN, VK_NEXT, {2008, 2}, 29},
        {"PageDown again", WM_KEYDOWN, VK_NEXT, {2008, 3}, 31},
        {"PageUp", WM_KEYDOWN, VK_PRIOR, {2008, 2}, 29},
        {"wheel down", WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), {2008, 3}, 31},
        {"wheel up", WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), {2008, 2}, 29},
        {"Left", WM_KEYDOWN, VK_LEFT, {2008, 2}, 28},
        {"PageDown after Left", WM_KEYDOWN, VK_NEXT, {2008, 3}, 28},
    };
    for (const auto &step : kSteps) {
        SendMessageW(view, step.message, step.wParam, 0);
        EXPECT_EQ(step.month, Month()) << step.what;
        EXPECT_EQ(step.selected, SelectedDay()) << step.what;
    }
    ASSERT_TRUE(SetMonth(2009, 1));
    ClickDay(31);
    ClickPart(LMV_PART_NEXT);
    EXPECT_EQ(28, SelectedDay());
    ClickPart(LMV_PART_NEXT);
    EXPECT_EQ(31, SelectedDay()) << "the title buttons keep the day too";
    Press(VK_NEXT, true);
    EXPECT_EQ(std::make_pair(2010, 3), Month());
    EXPECT_EQ(31, SelectedDay());
}

// The keys show the same whole text as the mouse: the sexagenary line, the
// lunar festival and the day in 数九 or 三伏.
TEST_F(LunarMonthViewTest, KeysShowTheSelectedDaysWholeText)
{
    SetFocus(view);
    ASSERT_TRUE(SetMonth(2024, 7));
    ClickDay(24);
    Press(VK_RIGHT);
    ASSERT_TRUE(TipShown());
    EXPECT_EQ(L"2024年7月25日\r\n农历甲辰年六月二十\r\n甲辰年 辛未月 庚寅日 【龙年】\r\n中伏第1天\r\n大暑 初候 腐草为萤",
              TipText());
    ASSERT_TRUE(SetMonth(2025, 1));
    ClickDay(29);
    Press(VK_LEFT);
    ASSERT_TRUE(TipShown());
    EXPECT_EQ(L"2025年1月28日\r\n农历甲辰年腊月廿九\r\n甲辰年 丁丑月 丁酉日 【龙年】\r\n除夕\r\n休 春节\r\n五九第3天\r\n"
              L"大寒 二候 征鸟厉疾",
              TipText());
    SetFocus(host->get());
}

TEST_F(LunarMonthViewTest, SelectionStaysWithinTheSupportedDays)
{
    ASSERT_TRUE(SetMonth(2100, 12));
    for (WPARAM key : {VK_RIGHT, VK_DOWN, VK_NEXT}) {
        ClickDay(31);
        Press(key);
        EXPECT_EQ(std::make_pair(2100, 12), Month()) << key;
        EXPECT_EQ(31, SelectedDay()) << key;
    }
    Press(VK_NEXT, true);
    EXPECT_EQ(std::make_pair(2100, 12), Month());
    ASSERT_TRUE(SetMonth(1901, 1));
    for (WPARAM key : {VK_LEFT, VK_UP, VK_PRIOR}) {
        ClickDay(1);
        Press(key);
        EXPECT_EQ(std::make_pair(1901, 1), Month()) << key;
        EXPECT_EQ(1, SelectedDay()) << key;
    }

    SYSTEMTIME now = {};
    GetLocalTime(&now);
    Press(kLunarMonthViewTodayKey);
    EXPECT_EQ(now.wDay, SelectedDay()) << "T selects today";
}

TEST_F(LunarMonthViewTest, TitleNamesTheMonthAndItsLunarYears)
{
    const struct {
        int year;
        int month;
        const wchar_t *title;
    } kCases[] = {
        {2008, 8, L"2008年8月 戊子年"},
        // The lunar new year of 2008 fell on 7 February.
        {2008, 2, L"2008年2月 丁亥/戊子年"},
        {2100, 12, L"2100年12月 庚申年"},
    };
    for (const auto &c : kCases) {
        ASSERT_TRUE(SetMonth(c.year, c.month));
        EXPECT_EQ(c.title, Title());
    }
}

TEST_F(LunarMonthViewTest, DayTextRefusesDaysOutsideTheMonthAndShortBuffers)
{
    ASSERT_TRUE(SetMonth(2008, 9));
    EXPECT_EQ(L"", DayText(0));
    EXPECT_EQ(L"", DayText(31));  // September has 30 days
    EXPECT_NE(L"", DayText(30));
    // "30\n初二" needs 5 characters and the terminator.
    EXPECT_EQ(L"", DayText(30, 5));
    EXPECT_EQ(L"30\n初二", DayText(30, 6));
    ASSERT_TRUE(SetMonth(2008, 2));
    EXPECT_NE(L"", DayText(29));
    ASSERT_TRUE(SetMonth(2009, 2));
    EXPECT_EQ(L"", DayText(29));
}

TEST_F(LunarMonthViewTest, ButtonsKeysAndWheelTurnPagesAcrossYears)
{
    ASSERT_TRUE(SetMonth(2008, 12));
    const struct {
        const char *what;
        UINT message;
        WPARAM wParam;
        std::pair<int, int> expected;
    } kSteps[] = {
        {"PageDown", WM_KEYDOWN, VK_NEXT, {2009, 1}},
        {"PageUp", WM_KEYDOWN, VK_PRIOR, {2008, 12}},
        {"wheel down", WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), {2009, 1}},
        {"wheel up", WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), {2008, 12}},
    };
    for (const auto &step : kSteps) {
        SendMessageW(view, step.message, step.wParam, 0);
        EXPECT_EQ(step.expected, Month()) << step.what;
    }
    ClickPart(LMV_PART_NEXT);
    EXPECT_EQ(std::make_pair(2009, 1), Month());
    EXPECT_EQ(L"2009年1月 戊子/己丑年", Title());
    ClickPart(LMV_PART_PREVIOUS);
    ClickPart(LMV_PART_PREVIOUS);
    EXPECT_EQ(std::make_pair(2008, 11), Month());
}

// The wheel turns one month per WHEEL_DELTA of added-up turning: small
// touchpad steps wait until they make a notch, a message without turning
// does nothing, and a fast turn of two notches goes two months.
TEST_F(LunarMonthViewTest, WheelTurnsOneMonthPerWholeNotch)
{
    const struct {
        const char *what;
        std::vector<int> deltas;
        std::pair<int, int> expected;  // from 2008-12
    } kCases[] = {
        {"no turning", {0}, {2008, 12}},
        {"a third of a notch", {40}, {2008, 12}},
        {"three thirds", {40, 40, 40}, {2008, 11}},
        {"half notches down, up, down", {-60, 60, -60}, {2008, 12}},
        {"one and a half notches down in steps", {-90, -90}, {2009, 1}},
        {"two notches at once", {-2 * WHEEL_DELTA}, {2009, 2}},
        {"a notch up", {WHEEL_DELTA}, {2008, 11}},
        // Turning back starts afresh: no part of the other way is owed.
        {"most of a notch down, then a notch up", {-100, WHEEL_DELTA}, {2008, 11}},
        {"half a notch up after one and a half down", {-180, 60}, {2009, 1}},
    };
    for (const auto &c : kCases) {
        DestroyWindow(view);
        view = CreateLunarMonthView(host->get(), kViewId, 0, 0, kViewWidth, kViewHeight);
        ASSERT_TRUE(SetMonth(2008, 12));
        for (int delta : c.deltas)
            SendMessageW(view, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
        EXPECT_EQ(c.expected, Month()) << c.what;
    }

    // Any other page turn clears what the wheel has not yet turned.
    ASSERT_TRUE(SetMonth(2008, 12));
    SendMessageW(view, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-60)), 0);
    Press(VK_NEXT);
    SendMessageW(view, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-60)), 0);
    EXPECT_EQ(std::make_pair(2009, 1), Month());
}

TEST_F(LunarMonthViewTest, TheTodayKeyAndButtonReturnToTheCurrentMonth)
{
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    const auto current = std::make_pair(static_cast<int>(now.wYear), static_cast<int>(now.wMonth));
    EXPECT_EQ(current, Month()) << "a new view opens on the current month";
    ASSERT_TRUE(SetMonth(1999, 6));
    Press(kLunarMonthViewTodayKey);
    EXPECT_EQ(current, Month());
    ASSERT_TRUE(SetMonth(1999, 6));
    ClickPart(LMV_PART_TODAY);
    EXPECT_EQ(current, Month());
}

TEST_F(LunarMonthViewTest, MarksTodayOnlyInTheCurrentMonth)
{
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    ASSERT_TRUE(SetMonth(now.wYear, now.wMonth));
    EXPECT_EQ(now.wDay, SendMessageW(view, LMV_GETTODAY, 0, 0));
    ASSERT_TRUE(SetMonth(now.wYear - 1, now.wMonth));
    EXPECT_EQ(0, SendMessageW(view, LMV_GETTODAY, 0, 0));
}

TEST_F(LunarMonthViewTest, StaysWithinTheSupportedYears)
{
    ASSERT_TRUE(SetMonth(2100, 12));
    Press(VK_NEXT);
    EXPECT_EQ(std::make_pair(2100, 12), Month());
    ASSERT_TRUE(SetMonth(1901, 1));
    ClickPart(LMV_PART_PREVIOUS);
    EXPECT_EQ(std::make_pair(1901, 1), Month());
    const struct {
        int year;
        int month;
    } kRefused[] = {{1900, 12}, {2101, 1}, {2008, 0}, {2008, 13}, {-1, 5}};
    for (const auto &r : kRefused) {
        EXPECT_FALSE(SetMonth(r.year, r.month)) << r.year << "-" << r.month;
        EXPECT_EQ(std::make_pair(1901, 1), Month());
    }
}

int PixelsOfColour(HDC dc, const RECT &area, COLORREF colour)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            count += GetPixel(dc, x, y) == colour ? 1 : 0;
    }
    return count;
}

// Saves what the view shows as `file` for a person to look at, when the
// run names a folder for pictures.
void SaveViewPicture(HDC dc, const char *file, int width = kViewWidth, int height = kViewHeight)
{
    const std::wstring path = ArtifactPath(file);
    if (!path.empty()) {
        EXPECT_EQ("", SaveScreenshot(dc, {0, 0, width, height}, path));
    }
}

// At every scale and week-row count, nothing a cell draws reaches the grid
// lines around it, with the day selected too: October 2027 (six rows, 重阳
// and 寒露 on the 8th) and December 2024 (five rows). Where a scale leaves
// room for a smaller size that reads, 寒露 stays.
TEST_F(LunarMonthViewTest, CellsDrawInsideTheirGridLinesAtEveryScale)
{
    const COLORREF kGridLine = RGB(0xFF, 0xC1, 0xDA);
    const COLORREF kTermText = RGB(0x00, 0x80, 0x40);
    const struct {
        int dpi;
        bool termOnThe8th;
    } kScales[] = {{96, false}, {120, true}, {144, true}, {192, true}};
    for (const auto &scale : kScales) {
        const int width = MulDiv(kViewWidth, scale.dpi, 96);
        const int height = MulDiv(kViewHeight, scale.dpi, 96);
        SendMessageW(view, LMV_SETDPI, static_cast<WPARAM>(scale.dpi), 0);
        SetWindowPos(view, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        for (const auto &month : {std::pair<int, int>{2027, 10}, std::pair<int, int>{2024, 12}}) {
            SCOPED_TRACE(std::to_string(month.first) + "-" + std::to_string(month.second) + " at " +
                         std::to_string(scale.dpi) + " dpi");
            ASSERT_TRUE(SetMonth(month.first, month.second));
            ClickDay(8);
            RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            PumpMessages();
            HDC dc = GetDC(view);
            ASSERT_NE(nullptr, dc);
            const int gridTop = DayRect(1).top;
            const RECT last = DayRect(31);
            int stray = 0;
            // Every row's top edge below the first, every column's left edge after the first.
            for (int day = 1; day <= 31; ++day) {
                const RECT cell = DayRect(day);
                if (cell.top > gridTop)
                    for (int x = cell.left + 1; x < cell.right; ++x)
                        stray += GetPixel(dc, x, cell.top) == kGridLine ? 0 : 1;
                if (cell.left > 0)
                    for (int y = cell.top + 1; y < cell.bottom; ++y)
                        stray += GetPixel(dc, cell.left, y) == kGridLine ? 0 : 1;
            }
            for (int x = 0; x < width; ++x)
                stray += GetPixel(dc, x, last.bottom - 1) == kGridLine ? 0 : 1;
            EXPECT_EQ(stray, 0) << "pixels of a cell on the grid lines";
            if (month.second == 10) {
                EXPECT_EQ(PixelsOfColour(dc, DayRect(8), kTermText) > 0, scale.termOnThe8th);
                const std::string file = "lunar_month_2027_10_" + std::to_string(scale.dpi) + ".bmp";
                SaveViewPicture(dc, file.c_str(), width, height);
            }
            ReleaseDC(view, dc);
        }
    }
}

// The pixels of an area that differ from its background and pass `test`:
// text is drawn smoothed, so a small glyph may hold no pixel of its exact colour.
template <typename Test>
int InkPixels(HDC dc, const RECT &area, COLORREF background, Test test)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF pixel = GetPixel(dc, x, y);
            count += pixel != background && test(GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)) ? 1 : 0;
        }
    }
    return count;
}

// The holiday notices' days carry a small 休 (in the festival colour) or 班
// (in a quieter, bluish grey) in their cell's top right corner, inside the
// cell at every scale, beside the number; in high contrast both are in the
// system's text colour. February 2027: 除夕 the 5th off, the Sunday 14th
// worked, the 15th and the 4th (立春) neither.
TEST_F(LunarMonthViewTest, OfficialDaysMarkTheirCellsCornerAtEveryScale)
{
    const auto any = [](int, int, int) { return true; };
    const auto reddish = [](int r, int g, int b) { return r - std::max(g, b) > 80; };
    const auto bluishGrey = [](int r, int g, int b) { return b > r && b - r < 80 && std::abs(g - r) < 48; };
    const struct {
        int day;
        bool rest;
        bool work;
    } kDays[] = {{5, true, false}, {13, true, false}, {14, false, true}, {15, false, false}, {4, false, false}};
    for (const int dpi : {96, 120, 144, 192}) {
        for (const bool highContrast : {false, true}) {
            SCOPED_TRACE(std::to_string(dpi) + " dpi" + (highContrast ? ", high contrast" : ""));
            SendMessageW(view, LMV_SETDPI, static_cast<WPARAM>(dpi), 0);
            SendMessageW(view, LMV_SETHIGHCONTRAST, highContrast ? TRUE : FALSE, 0);
            SetWindowPos(view, nullptr, 0, 0, MulDiv(kViewWidth, dpi, 96), MulDiv(kViewHeight, dpi, 96),
                         SWP_NOZORDER | SWP_NOACTIVATE);
            ASSERT_TRUE(SetMonth(2027, 2));
            RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            PumpMessages();
            HDC dc = GetDC(view);
            ASSERT_NE(nullptr, dc);
            const COLORREF background = highContrast ? GetSysColor(COLOR_WINDOW) : RGB(0xFF, 0xFF, 0xFF);
            for (const auto &c : kDays) {
                const RECT cell = DayRect(c.day);
                const RECT mark = tvdesk::DayMarkRect(cell, dpi);
                EXPECT_TRUE(mark.left > cell.left + 1 && mark.top > cell.top + 1 && mark.right < cell.right - 1 &&
                            mark.bottom < cell.bottom - 1)
                    << c.day << ": the mark's place leaves the cell";
                EXPECT_EQ(c.rest || c.work, InkPixels(dc, mark, background, any) > 0) << c.day;
                if (highContrast) {
                    EXPECT_EQ(0, InkPixels(dc, mark, background, reddish)) << c.day;
                } else {
                    EXPECT_EQ(c.rest, InkPixels(dc, mark, background, reddish) > 0) << c.day;
                    EXPECT_EQ(c.work, InkPixels(dc, mark, background, bluishGrey) > 0) << c.day;
                }
            }
            if (!highContrast) {
                const std::string file = "lunar_month_2027_02_" + std::to_string(dpi) + ".bmp";
                SaveViewPicture(dc, file.c_str(), MulDiv(kViewWidth, dpi, 96), MulDiv(kViewHeight, dpi, 96));
            }
            ReleaseDC(view, dc);
        }
    }
    SendMessageW(view, LMV_SETHIGHCONTRAST, FALSE, 0);
}

// Pictures saved for a person to look at: a month with six week rows and
// festivals, the current month with today marked, and months whose cells
// hold solar terms beside festivals. The test checks that the drawing
// reached the screen, and the colours of festival and term texts: in a short
// cell a minor row gives way to the term, the lunar festival, the nine and
// the lunar date, and a term to a lunar festival.
TEST_F(LunarMonthViewTest, Screenshots)
{
    const COLORREF kFestivalText = RGB(0xE0, 0x00, 0x00);
    const COLORREF kTermText = RGB(0x00, 0x80, 0x40);
    const struct {
        int year;  // 0: the current month
        int month;
        const char *file;
        std::vector<int> festivalDays;
        std::vector<int> termDays;
        std::vector<int> noFestivalDays;
    } kShots[] = {
        // August 2008, six week rows: one line below the number. 七夕 on
        // the 7th, where 立秋 gives way, 中元 on the 15th; 建军节 gives way
        // to the lunar month's name, 爸爸节 to 末伏.
        {2008, 8, "lunar_month_view.bmp", {7, 15}, {23}, {1, 8}},
        {0, 0, "lunar_month_view_today.bmp", {}, {}, {}},
        // December 2024, five week rows: 冬至 and 一九 above 国际篮球日.
        {2024, 12, "lunar_month_terms.bmp", {1}, {6, 21}, {21}},
        // October 2027, six week rows: 重阳 on the 8th, where 寒露 gives way
        // at this scale.
        {2027, 10, "lunar_month_double_yang.bmp", {1, 8}, {23}, {}},
    };
    for (const auto &shot : kShots) {
        if (shot.year)
            ASSERT_TRUE(SetMonth(shot.year, shot.month));
        else
            Press(kLunarMonthViewTodayKey);
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        PumpMessages();
        HDC dc = GetDC(view);
        ASSERT_NE(nullptr, dc);
        // Title bar pink, the grid's last row white at its left edge.
        EXPECT_EQ(RGB(0xFF, 0x80, 0xC0), GetPixel(dc, kViewWidth / 2, 2));
        EXPECT_EQ(RGB(0xFF, 0xFF, 0xFF), GetPixel(dc, 3, kViewHeight - 3));
        for (int day : shot.festivalDays)
            EXPECT_LT(0, PixelsOfColour(dc, DayRect(day), kFestivalText)) << shot.file << " " << day;
        for (int day : shot.termDays)
            EXPECT_LT(0, PixelsOfColour(dc, DayRect(day), kTermText)) << shot.file << " " << day;
        for (int day : shot.noFestivalDays)
            EXPECT_EQ(0, PixelsOfColour(dc, DayRect(day), kFestivalText)) << shot.file << " " << day;
        SaveViewPicture(dc, shot.file);
        ReleaseDC(view, dc);
    }
}

// Pictures of a month with 春节 (and 除夕 on 腊月廿九) and of a month with
// the first days of 初伏 and 中伏: lunar festivals in the festival colour,
// the first day of a 伏 in its own colour and only there (the 休 in the
// corner of 春节's days off aside).
TEST_F(LunarMonthViewTest, LunarFestivalAndFuScreenshots)
{
    const COLORREF kFestivalText = RGB(0xE0, 0x00, 0x00);
    const COLORREF kSeasonText = RGB(0x20, 0x60, 0xB0);
    const struct {
        int year;
        int month;
        const char *file;
        std::vector<int> festivalDays;
        std::vector<int> seasonDays;
        std::vector<int> plainDays;  // neither colour
    } kShots[] = {
        {2026, 2, "lunar_month_spring_festival.bmp", {16, 17}, {}, {15, 18}},
        {2024, 7, "lunar_month_fu.bmp", {}, {15, 25}, {16, 26}},
    };
    for (const auto &shot : kShots) {
        ASSERT_TRUE(SetMonth(shot.year, shot.month));
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        PumpMessages();
        HDC dc = GetDC(view);
        ASSERT_NE(nullptr, dc);
        for (int day : shot.festivalDays)
            EXPECT_LT(0, PixelsOfColour(dc, DayRect(day), kFestivalText)) << shot.file << " " << day;
        for (int day : shot.seasonDays)
            EXPECT_LT(0, PixelsOfColour(dc, DayRect(day), kSeasonText)) << shot.file << " " << day;
        for (int day : shot.plainDays) {
            // A 休 in the corner is the holiday notices' mark, not a festival.
            const RECT cell = DayRect(day);
            EXPECT_EQ(PixelsOfColour(dc, tvdesk::DayMarkRect(cell), kFestivalText), PixelsOfColour(dc, cell, kFestivalText))
                << shot.file << " " << day;
            EXPECT_EQ(0, PixelsOfColour(dc, DayRect(day), kSeasonText)) << shot.file << " " << day;
        }
        SaveViewPicture(dc, shot.file);
        ReleaseDC(view, dc);
    }
}

// The tooltip of a day with a festival and a term, as the screen shows it
// below the selected cell.
TEST_F(LunarMonthViewTest, TooltipScreenshot)
{
    SetFocus(view);
    ASSERT_TRUE(SetMonth(2024, 12));
    ClickDay(20);
    Press(VK_RIGHT);
    ASSERT_TRUE(TipShown());
    RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RedrawWindow(Tooltip(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpMessages();

    RECT area = {};
    GetWindowRect(view, &area);
    RECT tip = {};
    GetWindowRect(Tooltip(), &tip);
    ASSERT_LT(tip.left, tip.right);
    UnionRect(&area, &area, &tip);
    const std::wstring path = ArtifactPath("lunar_month_tooltip.bmp");
    if (!path.empty()) {
        HDC screen = GetDC(nullptr);
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ("", SaveScreenshot(screen, area, path));
        ReleaseDC(nullptr, screen);
    }
}

}  // namespace
