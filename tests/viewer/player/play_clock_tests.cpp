/*
 * Checks the timing of pictures: the stream time behind a sound position, the choice to show, hold
 * or drop a picture, a clock run from steady time, and the watch for a sound clock that stopped.
 * Times are passed in as plain seconds, so no test sleeps or needs a sound device. The clocks keep
 * state between calls, so the order of calls within a test matters.
 */
#include "play_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(AudioTimeline, TheDevicesPositionGivesTheStreamTimeOfWhatItPlays)
{
    AudioTimeline timeline(48000);
    double time = 0;
    EXPECT_FALSE(timeline.TimeAt(0, time));
    timeline.Append(10.0, 48000);  // 10 s .. 11 s
    timeline.Append(20.0, 24000);  // a jump in the stream: 20 s .. 20.5 s
    ASSERT_TRUE(timeline.TimeAt(0, time));
    EXPECT_DOUBLE_EQ(time, 10.0);
    ASSERT_TRUE(timeline.TimeAt(24000, time));
    EXPECT_DOUBLE_EQ(time, 10.5);
    // 12000 frames into the second piece, at 48000 a second, is 0.25 s past its start at 20 s.
    ASSERT_TRUE(timeline.TimeAt(48000 + 12000, time));
    EXPECT_DOUBLE_EQ(time, 20.25);
    // A device that ran dry stands at the end of what it had.
    ASSERT_TRUE(timeline.TimeAt(200000, time));
    EXPECT_DOUBLE_EQ(time, 20.5);
}

struct DecisionCase {
    const char *what;
    double pts;
    double clock;
    double sinceShown;
    FrameAction action;
    int waitMs;
};

TEST(FrameTiming, EarlyPicturesWaitLateOnesDropOnTimeOnesShow)
{
    // A wait is capped at a short step: a picture 100 ms early gets 20 ms, one 10 ms early gets
    // its full 10.
    const DecisionCase cases[] = {
        {"on time", 5.0, 5.0, 0.04, FrameAction::Show, 0},
        {"early: waits a short step", 5.1, 5.0, 0.04, FrameAction::Wait, 20},
        {"slightly early: waits the rest", 5.010, 5.0, 0.04, FrameAction::Wait, 10},
        {"late within 80 ms: shown", 5.0, 5.07, 0.04, FrameAction::Show, 0},
        {"later than 80 ms: dropped", 5.0, 5.1, 0.04, FrameAction::Drop, 0},
        {"late, but nothing shown for long: shown", 5.0, 5.2, 0.6, FrameAction::Show, 0},
        {"another timeline: shown at once", 100.0, 5.0, 0.04, FrameAction::Show, 0},
        {"another timeline behind: shown at once", 1.0, 5.0, 0.04, FrameAction::Show, 0},
    };
    for (const DecisionCase &c : cases) {
        const FrameDecision decision = DecideFrame(c.pts, c.clock, c.sinceShown);
        EXPECT_EQ(decision.action, c.action) << c.what;
        EXPECT_EQ(decision.waitMs, c.waitMs) << c.what;
    }
}

TEST(StreamClock, RunsWithSteadyTimeFromTheFirstPictureAndFollowsAJump)
{
    StreamClock clock;
    EXPECT_DOUBLE_EQ(clock.Read(50.0, 1000.0), 50.0);
    // Steady time moved 0.5 s since the first read, so the clock says 50.5 although the picture's
    // own time is 50.04.
    EXPECT_NEAR(clock.Read(50.04, 1000.5), 50.5, 1e-9);
    // The stream started again from 0: the clock follows it.
    EXPECT_DOUBLE_EQ(clock.Read(0.0, 1001.0), 0.0);
    EXPECT_NEAR(clock.Read(0.04, 1001.04), 0.04, 1e-9);
}

TEST(ClockWatch, ASoundClockThatStandsHalfASecondStopsTimingThePicture)
{
    ClockWatch watch;
    EXPECT_FALSE(watch.Stands(3.0, 100.0));
    EXPECT_FALSE(watch.Stands(3.0, 100.4));
    // The value 3.0 was first seen at 100.0: after 0.4 s it is still accepted, after 0.6 s it
    // stands.
    EXPECT_TRUE(watch.Stands(3.0, 100.6));
    // Once it moves again it times the picture again.
    EXPECT_FALSE(watch.Stands(3.02, 100.62));
    EXPECT_FALSE(watch.Stands(3.5, 101.0));
}

}  // namespace
