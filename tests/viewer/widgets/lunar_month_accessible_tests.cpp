// The lunar month calendar view read as a screen reader reads it: a table of
// named days with the selected one marked, events as the selection moves,
// and an object that outlives its view without harm.
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include "accessible_reader.h"
#include "day_speech.h"
#include "month_view_fixture.h"
#include "wide_text.h"

namespace {

using namespace accessible_reader;

class LunarMonthAccessibleTest : public MonthViewFixture {
protected:
    static void SetUpTestSuite()
    {
        com = new ComApartment;
        MonthViewFixture::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        MonthViewFixture::TearDownTestSuite();
        delete com;
        com = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(com->started());
        MonthViewFixture::SetUp();
    }

    static inline ComApartment *com = nullptr;
};

TEST_F(LunarMonthAccessibleTest, TableOfTheMonthWithOneNamedCellPerDayInItsPlace)
{
    ASSERT_TRUE(SetMonth(2026, 12));
    auto table = ClientObject(view);
    ASSERT_TRUE(table);
    EXPECT_EQ(ROLE_SYSTEM_TABLE, Role(table));
    EXPECT_EQ(L"2026年12月 丙午年", Name(table));
    EXPECT_EQ(31, ChildCount(table));
    for (long day : {1L, 14L, 22L, 31L}) {
        SCOPED_TRACE(day);
        EXPECT_EQ(ROLE_SYSTEM_CELL, Role(table, day));
        EXPECT_EQ(win32::Utf8ToWide(tvdesk::DaySpokenText(2026, 12, static_cast<int>(day))),
                  Name(table, day));
        RECT cell = {};
        ASSERT_TRUE(SendMessageW(view, LMV_GETDAYRECT, static_cast<WPARAM>(day), reinterpret_cast<LPARAM>(&cell)));
        MapWindowPoints(view, nullptr, reinterpret_cast<POINT *>(&cell), 2);
        const RECT place = Location(table, day);
        EXPECT_TRUE(EqualRect(&cell, &place));
    }
    EXPECT_EQ(L"2026年12月14日 星期一 农历丙午年冬月初六 丙午年 庚子月 壬戌日 【马年】 大雪 二候 虎始交", Name(table, 14));
    // February of a common year: the table follows the page, and a reader
    // hears the holiday notices' days.
    ASSERT_TRUE(SetMonth(2027, 2));
    EXPECT_EQ(28, ChildCount(table));
    EXPECT_NE(std::wstring::npos, Name(table, 5).find(L" 除夕 休 春节 ")) << "a rest day";
    EXPECT_NE(std::wstring::npos, Name(table, 14).find(L" 班 春节（调休上班） ")) << "a make-up workday";
    EXPECT_EQ(std::wstring::npos, Name(table, 15).find(L"春节")) << "neither";
    HRESULT result = S_OK;
    Name(table, 29, &result);
    EXPECT_EQ(E_INVALIDARG, result);
}

TEST_F(LunarMonthAccessibleTest, TodayOpensSelectedAndTheSelectedDayIsFocusedWithTheView)
{
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    auto table = ClientObject(view);
    ASSERT_TRUE(table);
    const long today = now.wDay;
    const std::wstring date = std::to_wstring(now.wYear) + L"年" + std::to_wstring(now.wMonth) + L"月" +
                              std::to_wstring(now.wDay) + L"日 星期";
    EXPECT_EQ(0u, Name(table, today).find(date)) << "today's name begins with its date";
    EXPECT_NE(std::wstring::npos, Name(table, today).find(L"农历")) << "and holds its lunar date";
    EXPECT_TRUE(State(table, today) & STATE_SYSTEM_SELECTED);
    EXPECT_FALSE(State(table, today) & STATE_SYSTEM_FOCUSED) << "not focused while the view is not";

    SetFocus(view);
    EXPECT_EQ(STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED,
              State(table, today) & (STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED));
    const long other = today == 1 ? 2 : 1;
    EXPECT_FALSE(State(table, other) & (STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED));
    VARIANT focus;
    VariantInit(&focus);
    ASSERT_EQ(S_OK, table->get_accFocus(&focus));
    EXPECT_EQ(VT_I4, focus.vt);
    EXPECT_EQ(today, focus.lVal);
}

TEST_F(LunarMonthAccessibleTest, EachMoveOfTheSelectionRaisesFocusAndSelectionForTheNewDay)
{
    ASSERT_TRUE(SetMonth(2026, 12));
    SetFocus(view);
    SendMessageW(view, WM_KEYDOWN, VK_HOME, 0);
    const struct {
        WPARAM key;
        int day;
        int month;
    } kMoves[] = {
        {VK_RIGHT, 2, 12},
        {VK_DOWN, 9, 12},
        {VK_END, 31, 12},
        {VK_RIGHT, 1, 1},  // across the page's end: January's first day
        {VK_NEXT, 1, 2},   // a page turn
    };
    for (const auto &move : kMoves) {
        SCOPED_TRACE(move.key);
        EventRecorder recorder(EVENT_OBJECT_FOCUS, EVENT_OBJECT_SELECTION);
        ASSERT_TRUE(recorder.hooked());
        SendMessageW(view, WM_KEYDOWN, move.key, 0);
        ASSERT_EQ(move.day, SelectedDay());
        ASSERT_TRUE(recorder.WaitFor(EVENT_OBJECT_SELECTION, view));
        ASSERT_TRUE(recorder.WaitFor(EVENT_OBJECT_FOCUS, view));
        const WinEvent &last = recorder.events().back();
        EXPECT_EQ(OBJID_CLIENT, last.object);
        EXPECT_EQ(move.day, last.child) << "the last event names the day selected now";
        EXPECT_EQ(move.month, LOWORD(SendMessageW(view, LMV_GETMONTH, 0, 0)));
    }
}

TEST_F(LunarMonthAccessibleTest, AClickSelectsAndAnnouncesTheDay)
{
    ASSERT_TRUE(SetMonth(2026, 12));
    SetFocus(view);
    RECT cell = {};
    ASSERT_TRUE(SendMessageW(view, LMV_GETDAYRECT, 20, reinterpret_cast<LPARAM>(&cell)));
    EventRecorder recorder(EVENT_OBJECT_SELECTION, EVENT_OBJECT_SELECTION);
    const LPARAM at = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(view, WM_LBUTTONUP, 0, at);
    ASSERT_TRUE(recorder.WaitFor(EVENT_OBJECT_SELECTION, view));
    EXPECT_EQ(20, recorder.events().back().child);
    auto table = ClientObject(view);
    ASSERT_TRUE(table);
    VARIANT hit;
    VariantInit(&hit);
    POINT centre = {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    ClientToScreen(view, &centre);
    ASSERT_EQ(S_OK, table->accHitTest(centre.x, centre.y, &hit));
    EXPECT_EQ(20, hit.lVal);
}

TEST_F(LunarMonthAccessibleTest, AnObjectHeldPastItsViewAnswersThatTheViewIsGone)
{
    auto table = ClientObject(view);
    ASSERT_TRUE(table);
    ASSERT_FALSE(Name(table).empty());
    DestroyWindow(view);
    view = nullptr;
    HRESULT result = S_OK;
    EXPECT_EQ(L"", Name(table, CHILDID_SELF, &result));
    EXPECT_EQ(CO_E_OBJNOTCONNECTED, result);
    Name(table, 1, &result);
    EXPECT_EQ(CO_E_OBJNOTCONNECTED, result);
    EXPECT_EQ(-1, ChildCount(table));
}

}  // namespace
