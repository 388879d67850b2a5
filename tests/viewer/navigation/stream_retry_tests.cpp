// A stream's failures walk its addresses before they wait on the schedule.
#include "stream_retry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using tvdesk::StreamRetry;
using tvdesk::StreamStep;

// Every address of a channel of `count` fails, always: the addresses played
// (at once or after a wait) and the waits, until the retries are used up.
struct FailingChannel {
    explicit FailingChannel(std::size_t addresses) : count(addresses) {}

    std::size_t count;
    StreamRetry retry;
    std::uint64_t now = 500000;
    std::vector<std::size_t> played{0};
    std::vector<std::uint64_t> waits;

    void RunOut()
    {
        for (;;) {
            const StreamStep step = tvdesk::StreamFailed(retry, count, now);
            if (step == StreamStep::GiveUp)
                return;
            if (step == StreamStep::Wait) {
                const std::uint32_t wait = tvdesk::PageRetryWait(retry.schedule, now);
                waits.push_back(wait);
                EXPECT_FALSE(tvdesk::TakeStreamRetry(retry, count, now + wait - 1)) << "not before it is due";
                now += wait;
                ASSERT_TRUE(tvdesk::TakeStreamRetry(retry, count, now));
            }
            played.push_back(retry.address);
        }
    }
};

TEST(StreamRetry, EachRoundTriesEveryAddressAtOnceThenWaitsOnTheSchedule)
{
    FailingChannel channel{3};
    channel.RunOut();
    const std::vector<std::uint64_t> waits = {5000, 10000, 20000, 40000, 60000, 60000, 60000, 60000, 60000, 60000};
    EXPECT_EQ(channel.waits, waits);
    // A round of three, then each wait starts the next round at the address
    // after the last one tried: the first again.
    ASSERT_EQ(channel.played.size(), 3u * 11);
    for (std::size_t i = 0; i < channel.played.size(); ++i)
        EXPECT_EQ(channel.played[i], i % 3) << i;
}

TEST(StreamRetry, OneAddressWaitsAtOnce)
{
    FailingChannel channel{1};
    channel.RunOut();
    EXPECT_EQ(channel.waits.size(), 10u);
    EXPECT_EQ(channel.played, std::vector<std::size_t>(11, 0));
}

TEST(StreamRetry, AStreamThatPlayedStartsARoundAndTheScheduleAfresh)
{
    StreamRetry retry;
    std::uint64_t now = 1000;
    ASSERT_EQ(tvdesk::StreamFailed(retry, 2, now), StreamStep::PlayNext);
    ASSERT_EQ(tvdesk::StreamFailed(retry, 2, now), StreamStep::Wait);
    now += 5000;
    ASSERT_TRUE(tvdesk::TakeStreamRetry(retry, 2, now));
    EXPECT_EQ(retry.address, 0u);
    ASSERT_EQ(tvdesk::StreamFailed(retry, 2, now), StreamStep::PlayNext);
    tvdesk::StreamPlaying(retry);  // address 1 plays, then stalls
    ASSERT_EQ(tvdesk::StreamFailed(retry, 2, now), StreamStep::PlayNext);
    EXPECT_EQ(retry.address, 0u) << "the other address first";
    ASSERT_EQ(tvdesk::StreamFailed(retry, 2, now), StreamStep::Wait);
    EXPECT_EQ(tvdesk::PageRetryWait(retry.schedule, now), 5000u) << "the schedule from its start";
    EXPECT_EQ(tvdesk::StreamFailed(retry, 2, now), StreamStep::Wait) << "a failure while a retry waits changes nothing";
    EXPECT_EQ(tvdesk::PageRetryWait(retry.schedule, now), 5000u);

    tvdesk::StartStreamRetry(retry);
    EXPECT_EQ(retry.address, 0u);
    EXPECT_FALSE(retry.schedule.waiting);
}

}  // namespace
