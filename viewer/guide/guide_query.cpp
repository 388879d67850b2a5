/*
 * Finds what a channel shows at a moment and what comes after it, by binary search over programmes
 * that must be sorted by start.
 */
#include <algorithm>

#include "programme_guide.h"

namespace tvdesk {

NowAndNext ProgrammesAt(const GuideChannel &channel, std::int64_t momentUtc)
{
    const std::vector<GuideProgramme> &programmes = channel.programmes;
    // The first programme starting strictly after the moment. With 10:00-11:00 and 11:00-12:00,
    // the moment 11:00 makes the second one `now`, since a stop is not part of its programme.
    const auto later = std::upper_bound(programmes.begin(), programmes.end(), momentUtc,
                                        [](std::int64_t moment, const GuideProgramme &p) { return moment < p.start.utc; });
    NowAndNext at;
    if (later != programmes.end())
        at.next = &*later;
    if (later != programmes.begin() && std::prev(later)->stop.utc > momentUtc)
        at.now = &*std::prev(later);
    // Both pointers lead into the channel's own vector and hold only while it is unchanged; either
    // is null when nothing fits, as `now` is in a gap.
    return at;
}

}  // namespace tvdesk
