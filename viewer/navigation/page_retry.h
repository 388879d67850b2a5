// When to load a channel's page again after it failed to load: 5 s after the
// first failure, then 10, 20, 40 and 60 s, then every 60 s, at most ten
// times. Times are milliseconds of the caller's monotonic clock, so that the
// schedule runs the same against a test clock as against the system's.
#pragma once

#include <cstdint>

namespace tvdesk {

inline constexpr int kMostPageRetries = 10;

// A monotonic clock in milliseconds, behind an interface so that tests can
// run the schedule on a clock of their own.
class MillisecondClock {
public:
    virtual std::uint64_t Milliseconds() = 0;

protected:
    ~MillisecondClock() = default;
};

// The wait before retry `retry` (1 is the first), in milliseconds.
std::uint32_t PageRetryDelayMs(int retry);

struct PageRetry {
    int made = 0;             // retries of the page made so far
    bool waiting = false;     // a retry is scheduled
    std::uint64_t dueAt = 0;  // when the scheduled retry is due
};

// The page failed to load at `now`: schedules the next retry. False when the
// retries are used up; the page then stays as it is. A failure while a retry
// already waits changes nothing.
bool SchedulePageRetry(PageRetry &retry, std::uint64_t now);
// Milliseconds until the scheduled retry is due; 0 when it is due or none waits.
std::uint32_t PageRetryWait(const PageRetry &retry, std::uint64_t now);
// Takes the scheduled retry if it is due at `now`: true means load the page
// again now. A retry asked for early stays scheduled.
bool TakePageRetry(PageRetry &retry, std::uint64_t now);
// The page loaded, another channel was chosen or the player was left: no
// retry waits, and a later failure starts the schedule from the beginning.
void ResetPageRetry(PageRetry &retry);

}  // namespace tvdesk
