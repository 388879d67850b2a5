// What a guide's reading keeps: the channels it declares that a wanted
// channel may match, and the programmes of those channels in the window of
// days, under the guide's bounds; then the guide as its readers see it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "programme_guide.h"

namespace tvdesk {

struct CollectedProgramme {
    GuideTime start;
    GuideTime stop;
    bool hasStop = false;
    std::string title;
};

struct CollectedChannel {
    std::vector<CollectedProgramme> programmes;  // in guide order
    // The earliest start at or past the window's end: where the window's
    // last programme without a stop ends.
    bool startsAfterWindow = false;
    GuideTime firstStartAfterWindow;
};

struct GuideCollector {
    const std::vector<WantedChannel> *wanted = nullptr;
    std::int64_t windowStart = 0;
    std::int64_t windowEnd = 0;
    std::unordered_set<std::string> wantedIds;
    std::unordered_set<std::string> wantedNameKeys;
    // Wanted ids the guide names, as a channel or a programme's channel.
    std::unordered_set<std::string> seenWantedIds;
    // For each wanted name, the first guide channel that has it among its
    // display-names; and every guide channel matched so.
    std::unordered_map<std::string, std::string> firstChannelOfName;
    std::unordered_set<std::string> nameMatchedIds;
    std::unordered_map<std::string, CollectedChannel> channels;
    std::size_t declaredChannels = 0;
    std::size_t keptProgrammes = 0;
    // What the bounds and the rules left out.
    std::size_t overChannelBound = 0;
    std::size_t overGuideBound = 0;
    std::size_t unreadable = 0;   // without a channel, or a start or stop that cannot be read
    std::size_t endless = 0;      // the last of its channel, without a stop
    std::size_t textsCut = 0;
};

GuideCollector StartCollecting(const std::vector<WantedChannel> &wanted, std::int64_t nowUtc);

// A <channel> with its id and display-names; false past kMostGuideChannels.
bool DeclareChannel(GuideCollector &collector, const std::string &id, const std::vector<std::string> &displayNames);

// A <programme> of the channel; kept when a wanted channel may match its
// channel and it falls in the window.
void CollectProgramme(GuideCollector &collector, const std::string &channel, CollectedProgramme programme);

// The guide: each wanted channel matched (by id, else by name), each
// channel's programmes by start, a missing stop taken from the next start,
// only what overlaps the window; and a note for each bound that cut.
ProgrammeGuide FinishGuide(GuideCollector &collector);

}  // namespace tvdesk
