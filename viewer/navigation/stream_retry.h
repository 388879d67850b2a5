// What to do when a stream fails: play the channel's next address at once
// while the round of its addresses lasts, then wait on the page retry
// schedule (page_retry.h) and start a new round. Times are milliseconds of
// the caller's monotonic clock.
#pragma once

#include <cstddef>
#include <cstdint>

#include "page_retry.h"

namespace tvdesk {

struct StreamRetry {
    PageRetry schedule;
    std::size_t address = 0;  // the address playing or last played
    std::size_t tried = 1;    // addresses tried in this round, `address` among them
};

enum class StreamStep {
    PlayNext,  // play `address` now
    Wait,      // a retry is scheduled
    GiveUp,    // the retries are used up
};

// A new channel: its first address, a fresh round and schedule.
void StartStreamRetry(StreamRetry &retry);
// The address `retry.address` of `count` failed at `now`.
StreamStep StreamFailed(StreamRetry &retry, std::size_t count, std::uint64_t now);
// The scheduled retry is due at `now`: true means play `retry.address`,
// the next address, as the first of a new round.
bool TakeStreamRetry(StreamRetry &retry, std::size_t count, std::uint64_t now);
// The stream plays: a later failure tries the other addresses first, and
// the schedule starts from the beginning.
void StreamPlaying(StreamRetry &retry);

}  // namespace tvdesk
