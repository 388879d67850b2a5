#include "play_clock.h"

#include <cmath>

namespace {

// A picture later than this is dropped, unless none was drawn for
// kLongestGap: a slow decoder still shows something.
constexpr double kLateSeconds = 0.08;
constexpr double kLongestGap = 0.5;
// A wait is cut into short steps so that a stop or a clock change is seen.
constexpr double kWaitStep = 0.02;
// Earlier than this counts as on time.
constexpr double kOnTime = 0.004;
constexpr double kStandSeconds = 0.5;
// Runs kept after the device passed them: enough for a position read late.
constexpr std::size_t kMaxRuns = 256;

}  // namespace

void AudioTimeline::Append(double start, std::int64_t frames)
{
    if (frames <= 0)
        return;
    runs_.push_back({appended_, frames, start});
    appended_ += frames;
    if (runs_.size() > kMaxRuns)
        runs_.pop_front();
}

bool AudioTimeline::TimeAt(std::int64_t played, double &time)
{
    if (runs_.empty() || sampleRate_ <= 0)
        return false;
    // Runs the device is past are of no further use.
    while (runs_.size() > 1 && runs_[1].firstFrame <= played)
        runs_.pop_front();
    const Run &run = runs_.front();
    std::int64_t into = played - run.firstFrame;
    if (into < 0)
        into = 0;
    if (into > run.frames)
        into = run.frames;  // the device ran dry: its clock stands at what it had
    time = run.start + static_cast<double>(into) / sampleRate_;
    return true;
}

FrameDecision DecideFrame(double pts, double clock, double sinceShown)
{
    const double delay = pts - clock;
    if (std::fabs(delay) > kTimelineJumpSeconds)
        return {FrameAction::Show, 0};
    if (delay > kOnTime) {
        const double step = delay < kWaitStep ? delay : kWaitStep;
        return {FrameAction::Wait, static_cast<int>(std::ceil(step * 1000))};
    }
    if (delay < -kLateSeconds && sinceShown < kLongestGap)
        return {FrameAction::Drop, 0};
    return {FrameAction::Show, 0};
}

double StreamClock::Read(double pts, double now)
{
    if (!anchored_ || std::fabs(pts - (now + offset_)) > kTimelineJumpSeconds) {
        anchored_ = true;
        offset_ = pts - now;
    }
    return now + offset_;
}

bool ClockWatch::Stands(double clock, double now)
{
    if (!seen_ || clock != last_) {
        seen_ = true;
        last_ = clock;
        movedAt_ = now;
        return false;
    }
    return now - movedAt_ > kStandSeconds;
}
