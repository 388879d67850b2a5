/*
 * Gathers, while a guide is gone through, the programmes that wanted channels may need, and makes
 * a guide of them at the end. StartCollecting sets the time window and the ids and name keys to
 * look for; DeclareChannel and CollectProgramme fill the collector; FinishGuide picks a guide
 * channel for each wanted one and finishes its programmes. A channel known just by its name must
 * be declared before its programmes come, or they are dropped. The collector keeps a pointer to
 * `wanted`, which must live until FinishGuide is done.
 */
#include "guide_collector.h"

#include <algorithm>
#include <utility>

#include "guide_names.h"

namespace tvdesk {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

bool MayBeWanted(const GuideCollector &collector, const std::string &id)
{
    return collector.wantedIds.count(id) > 0 || collector.nameMatchedIds.count(id) > 0;
}

// By start, one programme per start (the first in the guide), each with a
// stop, only those overlapping the window.
std::vector<GuideProgramme> FinishedProgrammes(GuideCollector &collector, CollectedChannel &channel)
{
    std::vector<CollectedProgramme> &programmes = channel.programmes;
    // Stable, so that among equal starts the guide's order stays and std::unique keeps the one
    // that came first.
    std::stable_sort(programmes.begin(), programmes.end(),
                     [](const CollectedProgramme &a, const CollectedProgramme &b) { return a.start.utc < b.start.utc; });
    programmes.erase(std::unique(programmes.begin(), programmes.end(),
                                 [](const CollectedProgramme &a, const CollectedProgramme &b) {
                                     return a.start.utc == b.start.utc;
                                 }),
                     programmes.end());
    std::vector<GuideProgramme> finished;
    finished.reserve(programmes.size());
    for (std::size_t i = 0; i < programmes.size(); ++i) {
        CollectedProgramme &programme = programmes[i];
        if (!programme.hasStop) {
            if (i + 1 < programmes.size()) {
                // The list is sorted and has no equal starts, so the stop lies after the start:
                // starts of 100 and 160 give the first one the stop 160.
                programme.stop = programmes[i + 1].start;
            } else if (channel.startsAfterWindow) {
                // The last programme kept can end where the first one past the window starts;
                // CollectProgramme noted that start without keeping its programme.
                programme.stop = channel.firstStartAfterWindow;
            } else {
                ++collector.endless;
                continue;
            }
        }
        // The window holds its start but not its end: a stop right at `windowStart` or a start
        // right at `windowEnd` is out.
        if (programme.stop.utc <= collector.windowStart || programme.start.utc >= collector.windowEnd)
            continue;
        finished.push_back({programme.start, programme.stop, std::move(programme.title)});
    }
    // Gone at once: the collected and the finished programmes of all
    // channels never stand in memory together.
    std::vector<CollectedProgramme>().swap(programmes);
    return finished;
}

std::string CountNote(std::size_t count, const std::string &what)
{
    return std::to_string(count) + " " + what;
}

std::vector<std::string> Notes(const GuideCollector &collector)
{
    std::vector<std::string> notes;
    if (collector.overChannelBound > 0)
        notes.push_back(CountNote(collector.overChannelBound, "programmes past the first " +
                                                                  std::to_string(kMostProgrammesPerChannel) +
                                                                  " of a channel left out"));
    if (collector.overGuideBound > 0)
        notes.push_back(CountNote(collector.overGuideBound,
                                  "programmes past the first " + std::to_string(kMostGuideProgrammes) + " left out"));
    if (collector.unreadable > 0)
        notes.push_back(CountNote(collector.unreadable, "programmes without a channel, a readable start or a "
                                                        "stop after their start skipped"));
    if (collector.endless > 0)
        notes.push_back(CountNote(collector.endless, "last programmes of their channel without a stop left out"));
    if (collector.textsCut > 0)
        notes.push_back(CountNote(collector.textsCut,
                                  "titles or names cut at " + std::to_string(kMostGuideTextBytes) + " bytes"));
    return notes;
}

}  // namespace

GuideCollector StartCollecting(const std::vector<WantedChannel> &wanted, std::int64_t nowUtc)
{
    GuideCollector collector;
    collector.wanted = &wanted;
    collector.windowStart = nowUtc - kGuideDaysBack * kSecondsPerDay;
    collector.windowEnd = nowUtc + kGuideDaysAhead * kSecondsPerDay;
    for (const WantedChannel &channel : wanted) {
        if (!channel.tvgId.empty())
            collector.wantedIds.insert(channel.tvgId);
        // An empty key never gets in, so channels whose names give no key are not matched with
        // each other.
        std::string key = NameMatchKey(channel.name);
        if (!key.empty())
            collector.wantedNameKeys.insert(std::move(key));
    }
    return collector;
}

bool DeclareChannel(GuideCollector &collector, const std::string &id, const std::vector<std::string> &displayNames)
{
    if (++collector.declaredChannels > kMostGuideChannels)
        return false;
    if (id.empty())
        return true;
    if (collector.wantedIds.count(id) > 0)
        collector.seenWantedIds.insert(id);
    for (const std::string &name : displayNames) {
        std::string key = NameMatchKey(name);
        if (collector.wantedNameKeys.count(key) == 0)
            continue;
        collector.nameMatchedIds.insert(id);
        // emplace leaves an earlier entry alone, so the first channel declared with a name wins.
        collector.firstChannelOfName.emplace(std::move(key), id);
    }
    return true;
}

void CollectProgramme(GuideCollector &collector, const std::string &channel, CollectedProgramme programme)
{
    // Programmes alone also prove that a wanted id is in the guide, even if no channel was
    // declared for it.
    if (collector.wantedIds.count(channel) > 0)
        collector.seenWantedIds.insert(channel);
    if (!MayBeWanted(collector, channel))
        return;
    CollectedChannel &collected = collector.channels[channel];
    if (programme.start.utc >= collector.windowEnd) {
        // Just the earliest start past the window is kept, whatever order the programmes come in;
        // FinishedProgrammes uses it as a stop.
        if (!collected.startsAfterWindow || programme.start.utc < collected.firstStartAfterWindow.utc) {
            collected.startsAfterWindow = true;
            collected.firstStartAfterWindow = programme.start;
        }
        return;
    }
    // A programme without a stop ends where the next one starts, even one
    // that ended before the window: a day before the window is as far back
    // as programmes are kept for that.
    const bool kept = programme.start.utc >= collector.windowStart - kSecondsPerDay ||
                      (programme.hasStop && programme.stop.utc > collector.windowStart);
    // With `windowStart` 200000 the limit is 113600: a start at 120000 is kept with or without a
    // stop, one at 100000 only if its stop is after 200000.
    if (!kept)
        return;
    if (collected.programmes.size() >= kMostProgrammesPerChannel) {
        ++collector.overChannelBound;
        return;
    }
    if (collector.keptProgrammes >= kMostGuideProgrammes) {
        ++collector.overGuideBound;
        return;
    }
    ++collector.keptProgrammes;
    collected.programmes.push_back(std::move(programme));
}

ProgrammeGuide FinishGuide(GuideCollector &collector)
{
    ProgrammeGuide guide;
    std::unordered_map<std::string, std::size_t> indexOfId;
    for (const WantedChannel &wanted : *collector.wanted) {
        std::string id;
        // An id seen in the guide goes before a match by name.
        if (!wanted.tvgId.empty() && collector.seenWantedIds.count(wanted.tvgId) > 0) {
            id = wanted.tvgId;
        } else {
            const auto named = collector.firstChannelOfName.find(NameMatchKey(wanted.name));
            if (named != collector.firstChannelOfName.end())
                id = named->second;
        }
        if (id.empty()) {
            guide.channelOfWanted.push_back(kNoGuideChannel);
            continue;
        }
        // Two wanted channels can lead to one guide channel, which is then finished once and
        // shared by index: FinishedProgrammes empties the collected list, so a second call would
        // find nothing.
        const auto [found, added] = indexOfId.emplace(id, guide.channels.size());
        if (added)
            guide.channels.push_back({id, FinishedProgrammes(collector, collector.channels[id])});
        guide.channelOfWanted.push_back(found->second);
    }
    // Last, because FinishedProgrammes counts `endless` in the loop above.
    guide.notes = Notes(collector);
    return guide;
}

}  // namespace tvdesk
