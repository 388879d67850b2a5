// The clocks a play's picture is timed against, in seconds of the stream's
// own time: the sound device's (the master whenever the play has sound) and,
// without sound, the stream's clock run by the system's steady time. Portable:
// every time is passed in, so the rules are tested natively.
#pragma once

#include <cstdint>
#include <deque>

// Which stream time the sound device is playing: the sample frames handed
// to the device, each run with its stream time, against the frames the
// device reports played.
class AudioTimeline {
public:
    explicit AudioTimeline(int sampleRate) : sampleRate_(sampleRate) {}
    // `frames` sample frames starting at stream time `start` go to the device.
    void Append(double start, std::int64_t frames);
    // The stream time at the device's position `played` (frames since the
    // device was opened); false before anything was appended.
    bool TimeAt(std::int64_t played, double &time);

private:
    struct Run {
        std::int64_t firstFrame;
        std::int64_t frames;
        double start;
    };
    int sampleRate_;
    std::int64_t appended_ = 0;
    std::deque<Run> runs_;
};

// What to do with a decoded picture of stream time `pts` when the master
// clock reads `clock`, `sinceShown` seconds after the last picture drawn.
enum class FrameAction { Wait, Show, Drop };
struct FrameDecision {
    FrameAction action;
    int waitMs;  // for Wait: how long before deciding again
};
FrameDecision DecideFrame(double pts, double clock, double sinceShown);

// The clock of a play without sound: stream time advancing with the steady
// time `now` (seconds) from the first picture on, and set again when the
// stream's time jumps (a new timeline after a discontinuity).
class StreamClock {
public:
    double Read(double pts, double now);

private:
    bool anchored_ = false;
    double offset_ = 0;  // stream time minus steady time
};

// Whether the sound clock stopped moving: once it stood still for half a
// second (the stream's sound stopped, the device starves) it no longer times
// the picture, and the stream's clock does until it moves again.
class ClockWatch {
public:
    bool Stands(double clock, double now);

private:
    bool seen_ = false;
    double last_ = 0;     // the last reading
    double movedAt_ = 0;  // steady seconds when it last moved
};

// Beyond this a picture's time and the clock belong to different timelines.
constexpr double kTimelineJumpSeconds = 3.0;
