// tvdesk.exe read from outside as a screen reader reads it: each box with a
// name of its own, the player named for its channel, the date panel in
// words, and the calendar as a table of days that speaks as the arrows move.
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <string>

#include "accessible_reader.h"
#include "element_ids.h"
#include "tvdesk_window_fixture.h"

namespace {

using namespace accessible_reader;
using namespace tvdesk;

// Adds COM to the program window's fixture, since accessible objects are reached through it. The
// tests look at names, roles, states and events, not at the controls' own texts.
class TvdeskAccessibility : public TvdeskWindow {
protected:
    void SetUp() override
    {
        // A failure here leaves SetUp before the base fixture's part runs, and GoogleTest then
        // skips the test body.
        ASSERT_TRUE(com.started());
        TvdeskWindow::SetUp();
    }

    // Asks for a new object on each call, so a WaitUntil that polls it sees the name as it is now.
    std::wstring NameOf(int id) { return Name(ClientObject(tvdesk.Element(id))); }

    // As a member it outlives the accessible objects that the test bodies hold in local variables.
    ComApartment com;
};

TEST_F(TvdeskAccessibility, EveryBoxIsReadWithItsOwnName)
{
    const struct {
        int id;
        const wchar_t *name;
    } kBoxes[] = {
        {kShutdownDate, L"关机日期"},  {kShutdownHour, L"时"},      {kShutdownMinute, L"分"},
        {kShutdownSecond, L"秒"},      {kLotteryDigit1, L"第 1 位"}, {kLotteryDigit2, L"第 2 位"},
        {kLotteryDigit3, L"第 3 位"},  {kLotteryDigit4, L"第 4 位"}, {kLotteryDigit5, L"第 5 位"},
        {kLotteryDigit6, L"第 6 位"},  {kLotteryDigit7, L"第 7 位"},
    };
    for (const auto &box : kBoxes) {
        auto object = ClientObject(tvdesk.Element(box.id));
        ASSERT_TRUE(object) << box.id;
        EXPECT_EQ(box.name, Name(object)) << box.id;
        // The date box is a date picker, not an edit box, so its role is left out.
        if (box.id != kShutdownDate) {
            EXPECT_EQ(ROLE_SYSTEM_TEXT, Role(object)) << "a box stays a box: " << box.id;
        }
    }
    auto cover = ClientObject(tvdesk.Element(kCover));
    ASSERT_TRUE(cover);
    EXPECT_EQ(ROLE_SYSTEM_GRAPHIC, Role(cover));
    EXPECT_FALSE(Name(cover).empty());
}

TEST_F(TvdeskAccessibility, ThePlayerIsNamedForTheChannelChosen)
{
    // Before a channel is chosen the name ends at the colon.
    EXPECT_EQ(L"播放器：", NameOf(kPlayer));
    tvdesk.Click(kButton3);
    // The click acts in another process, so the new name is polled for up to five seconds.
    EXPECT_TRUE(WaitUntil([&] { return NameOf(kPlayer) == L"播放器：QTVN-3"; }, 5000));
}

TEST_F(TvdeskAccessibility, TheDatePanelIsReadInWords)
{
    // The first tick writes the panel.
    ASSERT_TRUE(WaitUntil([&] { return !NameOf(kDate).empty(); }, 5000));
    const std::wstring name = NameOf(kDate);
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    // Position 0 means the name begins with the year, so a decoration in front fails here.
    EXPECT_EQ(0u, name.find(std::to_wstring(now.wYear) + L"年")) << "the date first, without stars";
    EXPECT_NE(std::wstring::npos, name.find(L" 农历"));
    EXPECT_EQ(std::wstring::npos, name.find(L"^__^"));
    EXPECT_EQ(std::wstring::npos, name.find(L"★"));
}

TEST_F(TvdeskAccessibility, TheCalendarIsATableOfDaysThatSpeaksAsTheArrowsMove)
{
    SYSTEMTIME today = {};
    GetLocalTime(&today);
    tvdesk.Click(kToolsButton);
    HWND calendar = tvdesk.Element(kCalendar);
    ASSERT_TRUE(WaitUntil([&] { return tvdesk.Visible(kCalendar); }, 5000));
    auto table = ClientObject(calendar);
    ASSERT_TRUE(table);
    EXPECT_EQ(ROLE_SYSTEM_TABLE, Role(table));
    const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The Gregorian rule: 2024 and 2000 are leap years, 2100 is not.
    const bool leap = today.wYear % 4 == 0 && (today.wYear % 100 != 0 || today.wYear % 400 == 0);
    // The table has one child for each day of the month, 29 in February 2028, and a day's child id
    // is its number.
    EXPECT_EQ(days[today.wMonth - 1] + (today.wMonth == 2 && leap ? 1 : 0), ChildCount(table));
    const std::wstring date = std::to_wstring(today.wYear) + L"年" + std::to_wstring(today.wMonth) + L"月" +
                              std::to_wstring(today.wDay) + L"日 ";
    EXPECT_EQ(0u, Name(table, today.wDay).find(date)) << "today is named with its date";
    EXPECT_NE(std::wstring::npos, Name(table, today.wDay).find(L"农历")) << "and its lunar date";
    EXPECT_TRUE(State(table, today.wDay) & STATE_SYSTEM_SELECTED);

    // The two event ids are neighbours, so the range holds just focus and selection, and only from
    // the program's process. The recorder must be hooked before the keys are sent, or it would
    // miss their events.
    EventRecorder recorder(EVENT_OBJECT_FOCUS, EVENT_OBJECT_SELECTION, GetProcessId(tvdesk.process()));
    ASSERT_TRUE(recorder.hooked());
    // A click on the title between its buttons gives the calendar the focus.
    RECT client = {};
    GetClientRect(calendar, &client);
    // Client coordinates: the middle of the calendar's width, 5 pixels below its top.
    PostMessageW(calendar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right / 2, 5));
    PostMessageW(calendar, WM_LBUTTONUP, 0, MAKELPARAM(client.right / 2, 5));
    ASSERT_TRUE(WaitUntil([&] { return tvdesk.Focus() == calendar; }, 5000));
    // Home leads to day 1 whatever today's date is, so the Right that follows must reach child 2
    // in any month.
    Keys("Home");
    EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_SELECTION, calendar, 1));
    EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_FOCUS, calendar, 1));
    Keys("Right");
    EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_SELECTION, calendar, 2));
    EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_FOCUS, calendar, 2)) << "the day the arrow moved to is spoken";
    // The mask drops other state bits, and the comparison needs both of these set: day 2 is
    // selected and also has the focus.
    EXPECT_EQ(STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED,
              State(table, 2) & (STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED));
}

}  // namespace
