// How often a page may open the user's browser. The engine marks every new
// window asked for in a click's handler as the user's, so an ad could open
// one with each click on the player: a click lets the page open one address
// outside, and never more than one in 10 s. Times are milliseconds of the
// caller's monotonic clock, as for the page retries.
#pragma once

#include <cstdint>

namespace tvdesk {

inline constexpr std::uint64_t kOutsideOpenGapMs = 10000;

struct OutsideOpenLimit {
    bool clickUnused = false;   // a click no request has taken yet
    bool opened = false;        // the page opened an address outside before
    std::uint64_t openedAt = 0; // when it did, last
};

// The user clicked in the page (or pressed a key that clicks); clicks do not add up.
void NoteUserClick(OutsideOpenLimit &limit);
// The page asks, as the user's, to open an address outside at `now`: whether
// it may. The request takes the click either way.
bool TakeOutsideOpen(OutsideOpenLimit &limit, std::uint64_t now);

}  // namespace tvdesk
