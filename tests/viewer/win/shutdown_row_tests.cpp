// The shutdown row as the tick reads it: what the window writes at start
// comes back unchanged, the edit boxes are read as they stand, and a due
// moment reaches the power-off, here a stand-in that only counts.
#include "element_ids.h"
#include "main_window_fixture.h"
#include "shutdown_row.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>

namespace {

using main_window_fixture::CountingPower;
using tvdesk::CivilDateTime;

// The row's fields on one line, the edit boxes' texts in brackets as they stand.
std::string FieldsText(const tvdesk::ShutdownFields &fields)
{
    // The date's numbers are printed without padding, so a leading zero or space in the result can
    // only come from a box's text.
    return std::to_string(fields.year) + "-" + std::to_string(fields.month) + "-" + std::to_string(fields.day) + " [" +
           fields.hour + "][" + fields.minute + "][" + fields.second + "]";
}

// Builds a bare parent that is never shown, holding only the date picker and the three edit boxes
// under the ids the program uses, so the row can be written and read without the main window.
class ShutdownRowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Registers the date picker's window class; without it creating the picker in SetUp would
        // fail.
        INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_DATE_CLASSES};
        InitCommonControlsEx(&controls);
    }

    void SetUp() override
    {
        HINSTANCE instance = GetModuleHandleW(nullptr);
        window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 500, 60, nullptr, nullptr, instance, nullptr);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(CreateWindowExW(0, DATETIMEPICK_CLASSW, L"", WS_CHILD | DTS_SHORTDATEFORMAT, 104, 16, 152, 24,
                                  window, Id(tvdesk::kShutdownDate), instance, nullptr),
                  nullptr);
        for (int id : {tvdesk::kShutdownHour, tvdesk::kShutdownMinute, tvdesk::kShutdownSecond})
            ASSERT_NE(CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 25, 24, window, Id(id), instance, nullptr),
                      nullptr);
    }
    // Destroying the parent destroys its child controls too.
    void TearDown() override { DestroyWindow(window); }

    // For a child window the menu argument of CreateWindowExW carries the control id; INT_PTR
    // widens it to pointer size first.
    static HMENU Id(int id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)); }

    HWND window = nullptr;
};

TEST_F(ShutdownRowTest, WrittenMomentReadsBackWithoutLeadingZeros)
{
    const CivilDateTime moment = {2026, 3, 5, 7, 8, 9};
    tvdesk::WriteShutdownRow(window, moment);
    const tvdesk::ShutdownFields fields = tvdesk::ReadShutdownRow(window);
    EXPECT_EQ(FieldsText(fields), "2026-3-5 [7][8][9]");
}

TEST_F(ShutdownRowTest, EditBoxesAreReadAsTheyStand)
{
    tvdesk::WriteShutdownRow(window, CivilDateTime{2026, 12, 31, 23, 59, 59});
    // A leading space, a character that is no ASCII digit and an empty box: reading must neither
    // trim, convert nor reject them.
    SetDlgItemTextW(window, tvdesk::kShutdownHour, L" 05");
    SetDlgItemTextW(window, tvdesk::kShutdownMinute, L"五");
    SetDlgItemTextW(window, tvdesk::kShutdownSecond, L"");
    const tvdesk::ShutdownFields fields = tvdesk::ReadShutdownRow(window);
    EXPECT_EQ(fields.hour, " 05");
    EXPECT_EQ(fields.minute, "五");
    EXPECT_EQ(fields.second, "");
}

TEST_F(ShutdownRowTest, OnlyTheTickOnTheScheduledSecondSwitchesOff)
{
    const CivilDateTime moment = {2026, 8, 8, 20, 0, 0};
    tvdesk::WriteShutdownRow(window, moment);
    SetDlgItemTextW(window, tvdesk::kShutdownMinute, L"00");  // a leading zero names the same minute
    CountingPower power;
    const CivilDateTime start = {2026, 8, 8, 19, 0, 0};
    // The watch begins with 18:57:00, three minutes before `start`, while the row already holds
    // 20:00:00, so the first tick sees fields that differ from those it started with.
    tvdesk::ShutdownWatch watch = tvdesk::StartShutdownWatch({2026, 8, 8, "18", "57", "0"}, start);
    struct Tick {
        CivilDateTime now;
        // A running total, since `power` is not reset between ticks: 1 at 20:00:00, and still 1 a
        // second and a day later.
        int callsAfter;
    } ticks[] = {
        {start, 0},  // the moment entered stands for a few seconds
        {tvdesk::AddSeconds(start, 3), 0},
        {{2026, 8, 8, 19, 59, 59}, 0},
        {{2026, 8, 8, 20, 0, 0}, 1},
        {{2026, 8, 8, 20, 0, 1}, 1},
        {{2026, 8, 9, 20, 0, 0}, 1},
    };
    // The ticks must run in this order, because `watch` carries its state from one to the next.
    for (const Tick &tick : ticks) {
        tvdesk::RunShutdownCheck(watch, tick.now, tvdesk::ReadShutdownRow(window), power);
        EXPECT_EQ(power.calls, tick.callsAfter) << tick.now.day << " " << tick.now.second;
    }
}

TEST_F(ShutdownRowTest, StartMomentThreeMinutesBackNeverSwitchesOff)
{
    const CivilDateTime start = {2026, 1, 1, 0, 1, 30};
    // 180 seconds before 00:01:30 crosses midnight, the month and the year, giving 23:58:30 on 31
    // December 2025.
    const CivilDateTime written = tvdesk::AddSeconds(start, -180);
    tvdesk::WriteShutdownRow(window, written);
    const tvdesk::ShutdownFields fields = tvdesk::ReadShutdownRow(window);
    EXPECT_EQ(FieldsText(fields), "2025-12-31 [23][58][30]");
    CountingPower power;
    tvdesk::ShutdownWatch watch = tvdesk::StartShutdownWatch(fields, start);
    // Ten minutes of ticks, from 00:01:30 to 00:11:29, with the fields unchanged; the written
    // moment is already past at the first one.
    for (long long second = 0; second < 600; ++second)
        tvdesk::RunShutdownCheck(watch, tvdesk::AddSeconds(start, second), fields, power);
    EXPECT_EQ(power.calls, 0);
}

}  // namespace
