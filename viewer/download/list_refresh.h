// When a kept copy of a web list is downloaded again at start.
#pragma once

#include <cstdint>

namespace tvdesk {

inline constexpr std::int64_t kListRefreshSeconds = 24 * 60 * 60;

// Due when the copy is 24 hours old or older at `now` (both seconds since
// 1970 UTC), and when its time lies ahead of the clock: a time that cannot
// be, or a clock that was set back, says nothing of its age.
bool KeptListDue(std::int64_t downloadedAt, std::int64_t now);

}  // namespace tvdesk
