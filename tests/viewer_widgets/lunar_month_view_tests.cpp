// The lunar month calendar view in a real window: day cells, titles, page
// turning by buttons and keys, the today mark, and a screenshot to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lunar_month_view.h"
#include "test_window.h"

namespace {

const int kViewWidth = 365;
const int kViewHeight = 262;
const int kViewId = 101;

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

class LunarMonthViewTest : public ::testing::Test {
protected:
    // One host window for all: under Wine without a window manager, hiding
    // or destroying a shown top-level window waits two seconds.
    static void SetUpTestSuite() { host = new TestWindow(400, 300); }
    static void TearDownTestSuite()
    {
        delete host;
        host = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(RegisterLunarMonthView(GetModuleHandleW(nullptr)));
        ASSERT_NE(nullptr, host->get());
        view = CreateLunarMonthView(host->get(), kViewId, 0, 0, kViewWidth, kViewHeight);
        ASSERT_NE(nullptr, view);
        PumpMessages();
    }

    void TearDown() override
    {
        if (view)
            DestroyWindow(view);
        PumpMessages();
    }

    bool SetMonth(int year, int month)
    {
        return SendMessageW(view, LMV_SETMONTH, static_cast<WPARAM>(year), month) == TRUE;
    }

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

    void ClickPart(WPARAM part)
    {
        RECT r = {};
        ASSERT_TRUE(SendMessageW(view, LMV_GETPARTRECT, part, reinterpret_cast<LPARAM>(&r)));
        const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(view, WM_LBUTTONUP, 0, at);
    }

    static TestWindow *host;
    HWND view = nullptr;
};

TestWindow *LunarMonthViewTest::host = nullptr;

TEST_F(LunarMonthViewTest, DayCellsShowNumberLunarTextAndFestival)
{
    const struct {
        int year;
        int month;
        int day;
        std::vector<std::wstring> lines;
    } kCases[] = {
        // An ordinary lunar day under its number; the festival table's row below.
        {2008, 8, 8, {L"8", L"初八", L"中国男子节（爸爸节）"}},
        {2008, 8, 2, {L"2", L"初二"}},
        // The first day of a lunar month shows the month's name.
        {2008, 8, 1, {L"1", L"七月", L"建军节"}},
        {2008, 8, 31, {L"31", L"八月"}},
        {2008, 2, 7, {L"7", L"正月"}},
        {2020, 5, 23, {L"23", L"闰四月", L"国际牛奶日"}},
        // No row in the festival table: no festival line, not the decorative fallback.
        {2008, 2, 29, {L"29", L"廿三"}},
        // Rows that match several days, and two names in one text.
        {2008, 11, 21, {L"21", L"廿四", L"彝族年"}},
        {2009, 3, 17, {L"17", L"廿一", L"中国国医节 国际航海日"}},
    };
    for (const auto &c : kCases) {
        ASSERT_TRUE(SetMonth(c.year, c.month));
        EXPECT_EQ(c.lines, SplitLines(DayText(c.day))) << c.year << "-" << c.month << "-" << c.day;
    }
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
        {"Right", WM_KEYDOWN, VK_RIGHT, {2009, 1}},
        {"Left", WM_KEYDOWN, VK_LEFT, {2008, 12}},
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
    };
    for (const auto &c : kCases) {
        DestroyWindow(view);
        view = CreateLunarMonthView(host->get(), kViewId, 0, 0, kViewWidth, kViewHeight);
        ASSERT_TRUE(SetMonth(2008, 12));
        for (int delta : c.deltas)
            SendMessageW(view, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
        EXPECT_EQ(c.expected, Month()) << c.what;
    }
}

TEST_F(LunarMonthViewTest, HomeAndTheTodayButtonReturnToTheCurrentMonth)
{
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    const auto current = std::make_pair(static_cast<int>(now.wYear), static_cast<int>(now.wMonth));
    EXPECT_EQ(current, Month()) << "a new view opens on the current month";
    ASSERT_TRUE(SetMonth(1999, 6));
    SendMessageW(view, WM_KEYDOWN, VK_HOME, 0);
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
    SendMessageW(view, WM_KEYDOWN, VK_RIGHT, 0);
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

// Pictures saved for a person to look at: a month with six week rows and
// festivals, and the current month with today marked. The test checks that
// the drawing reached the screen.
TEST_F(LunarMonthViewTest, Screenshots)
{
    const struct {
        int year;  // 0: the current month
        int month;
        const char *file;
    } kShots[] = {{2008, 8, "lunar_month_view.bmp"}, {0, 0, "lunar_month_view_today.bmp"}};
    for (const auto &shot : kShots) {
        if (shot.year)
            ASSERT_TRUE(SetMonth(shot.year, shot.month));
        else
            SendMessageW(view, WM_KEYDOWN, VK_HOME, 0);
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        PumpMessages();
        HDC dc = GetDC(view);
        ASSERT_NE(nullptr, dc);
        // Title bar pink, the grid's last row white at its left edge.
        EXPECT_EQ(RGB(0xFF, 0x80, 0xC0), GetPixel(dc, kViewWidth / 2, 2));
        EXPECT_EQ(RGB(0xFF, 0xFF, 0xFF), GetPixel(dc, 3, kViewHeight - 3));
        const std::wstring path = ArtifactPath(shot.file);
        if (!path.empty()) {
            EXPECT_EQ("", SaveScreenshot(dc, {0, 0, kViewWidth, kViewHeight}, path));
        }
        ReleaseDC(view, dc);
    }
}

}  // namespace
