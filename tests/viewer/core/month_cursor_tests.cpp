// The month view's cursor without a window: day, week, month and year moves
// across a month's and a year's ends, the remembered day of page turns, the
// month's first and last day, today, the wheel, and the range's edges.
#include "month_cursor.h"

#include <gtest/gtest.h>

namespace {

using tvdesk::CursorApply;
using tvdesk::CursorChange;
using tvdesk::CursorDate;
using tvdesk::CursorMove;
using tvdesk::CursorMoveKind;
using tvdesk::CursorSelect;
using tvdesk::CursorShowMonth;
using tvdesk::CursorShowToday;
using tvdesk::CursorWheel;
using tvdesk::MonthCursor;

// Wheel units that make up one page turn; the tests pass it as the last argument of CursorWheel.
constexpr int kNotch = 120;
// Fills the argument that CursorApply needs in moves other than Today; the Today cases pass their
// own date.
constexpr CursorDate kAnyToday = {2008, 8, 8};

// A cursor on a day, remembered as the wanted day, as a click leaves it.
MonthCursor At(int year, int month, int day)
{
    // The month must be shown first, because CursorSelect takes just a day number and checks it
    // against the month on show.
    MonthCursor cursor;
    EXPECT_EQ(CursorShowMonth(cursor, year, month), CursorChange::Page);
    EXPECT_EQ(CursorSelect(cursor, day), CursorChange::Day);
    return cursor;
}

// A date as the view shows it, used both as a starting point and as an expected result.
struct Shown {
    int year, month, day;
};

// Compares the visible date; wantedDay may differ from it after a short month, so tests that care
// check it themselves.
void ExpectAt(const MonthCursor &cursor, Shown expected, const char *what)
{
    EXPECT_EQ(cursor.year, expected.year) << what;
    EXPECT_EQ(cursor.month, expected.month) << what;
    EXPECT_EQ(cursor.selectedDay, expected.day) << what;
}

TEST(MonthCursor, KeyMovesAcrossMonthAndYearEndsAndLeapDays)
{
    // Day moves report Day while they stay in the month and Page once they leave it. From 3 March
    // 2008, seven days back is 3-7=-4, and adding February's 29 days gives the 25th. Month moves
    // keep the day number and shorten it where the target month is too short, so 31 January goes
    // to 29 February.
    const struct {
        const char *what;
        Shown from;
        CursorMove move;
        Shown to;
        CursorChange change;
    } cases[] = {
        {"a day on", {2008, 8, 8}, {CursorMoveKind::Days, 1}, {2008, 8, 9}, CursorChange::Day},
        {"a day back", {2008, 8, 8}, {CursorMoveKind::Days, -1}, {2008, 8, 7}, CursorChange::Day},
        {"a week on", {2008, 8, 8}, {CursorMoveKind::Days, 7}, {2008, 8, 15}, CursorChange::Day},
        {"a week back", {2008, 8, 8}, {CursorMoveKind::Days, -7}, {2008, 8, 1}, CursorChange::Day},
        {"past a month's last day", {2008, 8, 31}, {CursorMoveKind::Days, 1}, {2008, 9, 1}, CursorChange::Page},
        {"before a month's first day", {2008, 9, 1}, {CursorMoveKind::Days, -1}, {2008, 8, 31},
         CursorChange::Page},
        {"a week into the next month", {2008, 8, 28}, {CursorMoveKind::Days, 7}, {2008, 9, 4},
         CursorChange::Page},
        {"a week into the previous month", {2008, 3, 3}, {CursorMoveKind::Days, -7}, {2008, 2, 25},
         CursorChange::Page},
        {"into a leap day", {2008, 3, 1}, {CursorMoveKind::Days, -1}, {2008, 2, 29}, CursorChange::Page},
        {"no leap day in 2100", {2100, 3, 1}, {CursorMoveKind::Days, -1}, {2100, 2, 28}, CursorChange::Page},
        {"a leap day in 2000", {2000, 3, 1}, {CursorMoveKind::Days, -1}, {2000, 2, 29}, CursorChange::Page},
        {"across New Year", {2008, 12, 31}, {CursorMoveKind::Days, 1}, {2009, 1, 1}, CursorChange::Page},
        {"a week back across New Year", {2009, 1, 3}, {CursorMoveKind::Days, -7}, {2008, 12, 27},
         CursorChange::Page},
        {"a page on", {2008, 8, 8}, {CursorMoveKind::Months, 1}, {2008, 9, 8}, CursorChange::Page},
        {"a page back into last year", {2008, 1, 8}, {CursorMoveKind::Months, -1}, {2007, 12, 8},
         CursorChange::Page},
        {"a year on", {2008, 8, 8}, {CursorMoveKind::Months, 12}, {2009, 8, 8}, CursorChange::Page},
        {"a year back", {2008, 8, 8}, {CursorMoveKind::Months, -12}, {2007, 8, 8}, CursorChange::Page},
        {"a page on to a shorter month", {2008, 1, 31}, {CursorMoveKind::Months, 1}, {2008, 2, 29},
         CursorChange::Page},
        {"a year on from a leap day", {2008, 2, 29}, {CursorMoveKind::Months, 12}, {2009, 2, 28},
         CursorChange::Page},
        {"the month's first day", {2008, 8, 8}, {CursorMoveKind::MonthStart, 0}, {2008, 8, 1}, CursorChange::Day},
        {"the month's last day", {2008, 8, 8}, {CursorMoveKind::MonthEnd, 0}, {2008, 8, 31}, CursorChange::Day},
        {"a leap February's last day", {2008, 2, 3}, {CursorMoveKind::MonthEnd, 0}, {2008, 2, 29},
         CursorChange::Day},
        {"a common February's last day", {1901, 2, 3}, {CursorMoveKind::MonthEnd, 0}, {1901, 2, 28},
         CursorChange::Day},
    };
    for (const auto &c : cases) {
        // A new cursor for each row, so that no move or remembered day carries over to the next.
        MonthCursor cursor = At(c.from.year, c.from.month, c.from.day);
        EXPECT_EQ(CursorApply(cursor, c.move, kAnyToday), c.change) << c.what;
        ExpectAt(cursor, c.to, c.what);
    }
}

TEST(MonthCursor, StopsAtTheSupportedMonthsEnds)
{
    // A move that would leave January 1901 to December 2100 is refused whole rather than cut
    // short: a week back from 5 January 1901 stays on the 5th and does not stop on the 1st.
    const struct {
        const char *what;
        Shown from;
        CursorMove move;
    } cases[] = {
        {"a day before 1901", {1901, 1, 1}, {CursorMoveKind::Days, -1}},
        {"a week before 1901", {1901, 1, 5}, {CursorMoveKind::Days, -7}},
        {"a page before 1901", {1901, 1, 15}, {CursorMoveKind::Months, -1}},
        {"a year before 1901", {1901, 11, 15}, {CursorMoveKind::Months, -12}},
        {"a day after 2100", {2100, 12, 31}, {CursorMoveKind::Days, 1}},
        {"a week after 2100", {2100, 12, 27}, {CursorMoveKind::Days, 7}},
        {"a page after 2100", {2100, 12, 15}, {CursorMoveKind::Months, 1}},
        {"a year after 2100", {2100, 2, 15}, {CursorMoveKind::Months, 12}},
    };
    for (const auto &c : cases) {
        MonthCursor cursor = At(c.from.year, c.from.month, c.from.day);
        EXPECT_EQ(CursorApply(cursor, c.move, kAnyToday), CursorChange::None) << c.what;
        ExpectAt(cursor, c.from, c.what);
        // A refused move must leave the remembered day alone too, or a later page turn would land
        // on a different day.
        EXPECT_EQ(cursor.wantedDay, c.from.day) << c.what;
    }
}

TEST(MonthCursor, PageTurnsKeepTheWantedDayThroughShortMonths)
{
    MonthCursor cursor = At(2009, 1, 31);
    // April shows the 30th, yet May returns to the 31st, because page turns shorten the day shown
    // and leave wantedDay at 31.
    const Shown pages[] = {{2009, 2, 28}, {2009, 3, 31}, {2009, 4, 30}, {2009, 5, 31}};
    for (const Shown &page : pages) {
        EXPECT_EQ(CursorApply(cursor, {CursorMoveKind::Months, 1}, kAnyToday), CursorChange::Page);
        ExpectAt(cursor, page, "paging on from 31 January");
    }
    // Stepping from 31 to 30 May makes 30 the wanted day, so July then shows the 30th although it
    // has 31 days.
    EXPECT_EQ(CursorApply(cursor, {CursorMoveKind::Days, -1}, kAnyToday), CursorChange::Day);
    EXPECT_EQ(CursorApply(cursor, {CursorMoveKind::Months, 1}, kAnyToday), CursorChange::Page);
    ExpectAt(cursor, {2009, 6, 30}, "a day chosen becomes the wanted day");
    EXPECT_EQ(CursorApply(cursor, {CursorMoveKind::Months, 1}, kAnyToday), CursorChange::Page);
    ExpectAt(cursor, {2009, 7, 30}, "the day chosen, not the day of the first turn");
}

TEST(MonthCursor, ShowsOnlySupportedMonthsAndSelectsOnlyDaysOfTheMonth)
{
    MonthCursor cursor = At(2008, 8, 8);
    // The day is unused here; the rows give a month just before and just after the range, and
    // month numbers below 1 and above 12.
    const Shown refused[] = {{1900, 12, 0}, {2101, 1, 0}, {2008, 0, 0}, {2008, 13, 0}};
    for (const Shown &month : refused) {
        EXPECT_EQ(CursorShowMonth(cursor, month.year, month.month), CursorChange::None)
            << month.year << "-" << month.month;
        ExpectAt(cursor, {2008, 8, 8}, "a refused month changes nothing");
    }
    // August has 31 days, so 32 is the first number too high and 0 the first too low.
    for (int day : {0, 32, -1}) {
        EXPECT_EQ(CursorSelect(cursor, day), CursorChange::None) << day;
        ExpectAt(cursor, {2008, 8, 8}, "a day not in the month changes nothing");
    }
    // Page means that the month was accepted, even if it was already on show. At() can therefore
    // expect Page whatever month a new cursor starts on.
    EXPECT_EQ(CursorShowMonth(cursor, 2008, 8), CursorChange::Page) << "the month shown is shown again";
}

TEST(MonthCursor, TodaySelectsTodayWithItsYearBroughtIntoTheRange)
{
    // The year is moved to the nearest supported one, while month and day are kept where they
    // exist: 29 February with the year 2150 becomes 28 February 2100, as 2100 has no leap day.
    const struct {
        const char *what;
        CursorDate today;
        Shown shown;
    } cases[] = {
        {"a day of the range", {2026, 12, 14}, {2026, 12, 14}},
        {"the range's first day", {1901, 1, 1}, {1901, 1, 1}},
        {"a clock before the range", {1890, 3, 31}, {1901, 3, 31}},
        {"a clock past the range", {2150, 2, 29}, {2100, 2, 28}},
    };
    for (const auto &c : cases) {
        MonthCursor cursor = At(2008, 8, 8);
        EXPECT_EQ(CursorApply(cursor, {CursorMoveKind::Today, 0}, c.today), CursorChange::Page) << c.what;
        ExpectAt(cursor, c.shown, c.what);
        // The wanted day is the clock's own, so it is 29 in the last case while the view shows the
        // 28th.
        EXPECT_EQ(cursor.wantedDay, c.today.day) << c.what;
    }
    // Starts from an untouched cursor without At(), the state in which a view first opens.
    MonthCursor opened;
    EXPECT_EQ(CursorShowToday(opened, {2008, 1, 31}), CursorChange::Page);
    ExpectAt(opened, {2008, 1, 31}, "the view opens on today");
    // The 31st does not fit into February 2008, so the turn shows the 29th, its last day.
    EXPECT_EQ(CursorApply(opened, {CursorMoveKind::Months, 1}, kAnyToday), CursorChange::Page);
    ExpectAt(opened, {2008, 2, 29}, "today is the wanted day of the next turn");
}

TEST(MonthCursor, WheelTurnsAPagePerNotchAndGathersSmallSteps)
{
    MonthCursor cursor = At(2008, 8, 8);
    // A positive delta goes back a month and a negative one goes forward. Two notches in a single
    // call move two months, from July to September, and report one Page.
    EXPECT_EQ(CursorWheel(cursor, kNotch, kNotch), CursorChange::Page);
    ExpectAt(cursor, {2008, 7, 8}, "turning away from the user shows the previous month");
    EXPECT_EQ(CursorWheel(cursor, -2 * kNotch, kNotch), CursorChange::Page);
    ExpectAt(cursor, {2008, 9, 8}, "two notches towards the user");

    // Steps smaller than a notch add up in wheelDelta: 40 and 80 stay below 120, and the third
    // step reaches it and turns the page.
    EXPECT_EQ(CursorWheel(cursor, 40, kNotch), CursorChange::None);
    EXPECT_EQ(CursorWheel(cursor, 40, kNotch), CursorChange::None);
    ExpectAt(cursor, {2008, 9, 8}, "less than a notch turns nothing");
    EXPECT_EQ(CursorWheel(cursor, 40, kNotch), CursorChange::Page);
    ExpectAt(cursor, {2008, 8, 8}, "three small steps make a notch");

    EXPECT_EQ(CursorWheel(cursor, 100, kNotch), CursorChange::None);
    // A change of direction drops the 100 gathered so far instead of cancelling against it. The
    // count is then -100, and a further -20 completes a notch; had the two been added, -20 would
    // be far too little.
    EXPECT_EQ(CursorWheel(cursor, -100, kNotch), CursorChange::None) << "the other way starts afresh";
    EXPECT_EQ(cursor.wheelDelta, -100);
    EXPECT_EQ(CursorWheel(cursor, -20, kNotch), CursorChange::Page);
    ExpectAt(cursor, {2008, 9, 8}, "a notch the other way");

    EXPECT_EQ(CursorWheel(cursor, 100, kNotch), CursorChange::None);
    // The key's page turn clears the 100 left by the wheel. Otherwise the next 100 would make 200
    // and turn a second page.
    EXPECT_EQ(CursorApply(cursor, {CursorMoveKind::Months, 1}, kAnyToday), CursorChange::Page);
    EXPECT_EQ(CursorWheel(cursor, 100, kNotch), CursorChange::None) << "a key's page turn starts afresh";
    ExpectAt(cursor, {2008, 10, 8}, "after the key's turn");
}

TEST(MonthCursor, WheelStopsAtTheRangeAndKeepsItsRemainder)
{
    MonthCursor cursor = At(1901, 2, 10);
    // The delta of 390 is three notches and 30 left over. Three months back from February 1901 is
    // November 1900, so the whole turn is refused, with no partial move to January.
    EXPECT_EQ(CursorWheel(cursor, 3 * kNotch + 30, kNotch), CursorChange::None);
    ExpectAt(cursor, {1901, 2, 10}, "three months back would leave the range");
    // The refused notches are used up and just the remainder stays, so scrolling against the edge
    // does not build up turns.
    EXPECT_EQ(cursor.wheelDelta, 30);
    // 30 and 120 make 150, which is one notch, and January 1901 is still within the range.
    EXPECT_EQ(CursorWheel(cursor, kNotch, kNotch), CursorChange::Page);
    ExpectAt(cursor, {1901, 1, 10}, "one month back stays inside");
}

}  // namespace
