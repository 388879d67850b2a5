// How often a page may open the user's browser: once per click, and never
// twice within 10 s, on a clock the test moves.
#include "outside_open_limit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

enum class Step { Click, Ask };

struct Event {
    Step step;
    std::uint64_t at;   // ms after the case's start
    bool opens = false; // for a request: whether it may open
};

struct LimitCase {
    const char *name;
    std::vector<Event> events;
};

const LimitCase kCases[] = {
    {"no click, no window", {{Step::Ask, 0, false}, {Step::Ask, 20000, false}}},
    {"one window per click", {{Step::Click, 0}, {Step::Ask, 1, true}, {Step::Ask, 2, false}, {Step::Ask, 30000, false}}},
    {"clicks do not add up", {{Step::Click, 0}, {Step::Click, 1}, {Step::Ask, 2, true}, {Step::Ask, 20000, false}}},
    {"10 s between windows, a click each",
     {{Step::Click, 0},
      {Step::Ask, 0, true},
      {Step::Click, 9999},
      {Step::Ask, 9999, false},
      {Step::Click, 10000},
      {Step::Ask, 10000, true},
      {Step::Click, 20000},
      {Step::Ask, 20000, true}}},
    {"a request refused for time still takes its click",
     {{Step::Click, 0}, {Step::Ask, 0, true}, {Step::Click, 5000}, {Step::Ask, 5000, false}, {Step::Ask, 15000, false}}},
    {"the first window needs no wait", {{Step::Click, 3}, {Step::Ask, 3, true}}},
};

TEST(OutsideOpenLimitTest, APageOpensTheBrowserAtMostOncePerClickAndOnceIn10Seconds)
{
    const std::uint64_t start = 5000000;
    for (const LimitCase &c : kCases) {
        SCOPED_TRACE(c.name);
        tvdesk::OutsideOpenLimit limit;
        for (const Event &event : c.events) {
            if (event.step == Step::Click)
                tvdesk::NoteUserClick(limit);
            else
                EXPECT_EQ(tvdesk::TakeOutsideOpen(limit, start + event.at), event.opens) << "at " << event.at;
        }
    }
}

TEST(OutsideOpenLimitTest, AClockThatRunsBackOpensNothingUntilTheGapHasPassed)
{
    tvdesk::OutsideOpenLimit limit;
    tvdesk::NoteUserClick(limit);
    ASSERT_TRUE(tvdesk::TakeOutsideOpen(limit, 50000));
    tvdesk::NoteUserClick(limit);
    EXPECT_FALSE(tvdesk::TakeOutsideOpen(limit, 1000));
    tvdesk::NoteUserClick(limit);
    EXPECT_TRUE(tvdesk::TakeOutsideOpen(limit, 60000));
}

}  // namespace
