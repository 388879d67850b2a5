// The retry schedule of a page that failed to load, driven by a test clock
// and a page that fails as often as the test says.
#include "page_retry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using tvdesk::PageRetry;

// A page whose loads fail until `failuresLeft` runs out, a clock the test
// moves, and the moments at which the schedule loaded the page again.
struct RetryRun {
    PageRetry retry;
    std::uint64_t now = 1000000;
    std::vector<std::uint64_t> retriedAt;

    // Lets the clock run to each due retry and loads the page again there,
    // for as long as the schedule keeps one waiting; `failuresLeft` of those
    // loads fail, the next one succeeds.
    void RunUntilSettled(int failuresLeft)
    {
        while (retry.waiting) {
            now += tvdesk::PageRetryWait(retry, now);
            ASSERT_TRUE(tvdesk::TakePageRetry(retry, now));
            retriedAt.push_back(now);
            if (failuresLeft-- > 0)
                tvdesk::SchedulePageRetry(retry, now);
            else
                tvdesk::ResetPageRetry(retry);
        }
    }

    std::vector<std::uint64_t> Gaps(std::uint64_t from) const
    {
        std::vector<std::uint64_t> gaps;
        for (std::uint64_t at : retriedAt) {
            gaps.push_back(at - from);
            from = at;
        }
        return gaps;
    }
};

TEST(PageRetry, WaitsFiveTenTwentyFortyThenSixtySecondsAndGivesUpAfterTenRetries)
{
    RetryRun run;
    const std::uint64_t firstFailure = run.now;
    ASSERT_TRUE(tvdesk::SchedulePageRetry(run.retry, run.now));
    run.RunUntilSettled(1000);
    EXPECT_EQ(run.Gaps(firstFailure), (std::vector<std::uint64_t>{5000, 10000, 20000, 40000, 60000, 60000, 60000,
                                                                   60000, 60000, 60000}));
    EXPECT_EQ(run.retry.made, 10);
    EXPECT_FALSE(run.retry.waiting) << "the tenth retry failed too: nothing more waits";
    EXPECT_FALSE(tvdesk::SchedulePageRetry(run.retry, run.now));
    EXPECT_FALSE(tvdesk::TakePageRetry(run.retry, run.now + 3600000));
}

// A timer may come a little early, or the retry be held while the window is
// minimized and asked for late.
TEST(PageRetry, ARetryIsTakenOnlyOnceItsTimeHasComeAndThenOnlyOnce)
{
    PageRetry retry;
    ASSERT_TRUE(tvdesk::SchedulePageRetry(retry, 0));
    const struct {
        std::uint64_t at;
        bool taken;
        std::uint32_t waitAfter;
    } kAsks[] = {
        {0, false, 5000},
        {4999, false, 1},
        {5000 + 3600000, true, 0},  // held for an hour, then taken at once
        {5000 + 3600001, false, 0},
    };
    for (const auto &ask : kAsks) {
        EXPECT_EQ(tvdesk::TakePageRetry(retry, ask.at), ask.taken) << ask.at;
        EXPECT_EQ(tvdesk::PageRetryWait(retry, ask.at), ask.waitAfter) << ask.at;
    }
    EXPECT_EQ(retry.made, 1);
}

// Another report of the same failure must not push the waiting retry back.
TEST(PageRetry, AFailureWhileARetryWaitsLeavesItsTime)
{
    PageRetry retry;
    ASSERT_TRUE(tvdesk::SchedulePageRetry(retry, 0));
    EXPECT_TRUE(tvdesk::SchedulePageRetry(retry, 4000));
    EXPECT_EQ(retry.dueAt, 5000u);
    EXPECT_TRUE(tvdesk::TakePageRetry(retry, 5000));
}

// A page that loads, a channel choice or leaving the player ends the
// retries; the next failure starts again from five seconds.
TEST(PageRetry, AResetDropsTheWaitingRetryAndStartsTheScheduleAgain)
{
    RetryRun run;
    ASSERT_TRUE(tvdesk::SchedulePageRetry(run.retry, run.now));
    run.RunUntilSettled(3);  // three retries fail, the fourth loads
    EXPECT_EQ(run.retriedAt.size(), 4u);
    EXPECT_EQ(run.retry.made, 0);

    run.retriedAt.clear();
    std::uint64_t failure = run.now;
    ASSERT_TRUE(tvdesk::SchedulePageRetry(run.retry, run.now));
    run.RunUntilSettled(1);
    EXPECT_EQ(run.Gaps(failure), (std::vector<std::uint64_t>{5000, 10000}));

    // A channel chosen while a retry waits: it never comes.
    ASSERT_TRUE(tvdesk::SchedulePageRetry(run.retry, run.now));
    ASSERT_TRUE(tvdesk::TakePageRetry(run.retry, run.now + 5000));
    ASSERT_TRUE(tvdesk::SchedulePageRetry(run.retry, run.now + 5000));
    tvdesk::ResetPageRetry(run.retry);
    EXPECT_FALSE(run.retry.waiting);
    EXPECT_FALSE(tvdesk::TakePageRetry(run.retry, run.now + 3600000));
    run.retriedAt.clear();
    failure = run.now + 3600000;
    run.now = failure;
    ASSERT_TRUE(tvdesk::SchedulePageRetry(run.retry, run.now));
    run.RunUntilSettled(0);
    EXPECT_EQ(run.Gaps(failure), (std::vector<std::uint64_t>{5000}));
}

}  // namespace
