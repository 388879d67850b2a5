// The programme guide's reader on arbitrary bytes (plain or gzipped). What
// it keeps keeps the rules: one guide channel per wanted channel at most,
// each channel's programmes by start, one per start, each stopping after it
// starts and overlapping the window, titles within their bound and whole
// UTF-8; a refused guide says why; now and next agree with the programmes.
// Any disagreement ends the run as a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_require.h"
#include "programme_guide.h"

using namespace tvdesk;

namespace {

// 2027-01-05 12:00 UTC: the seeds' programmes lie around it.
constexpr std::int64_t kNow = 1799150400;

void CheckChannel(const GuideChannel &channel)
{
    Require(channel.programmes.size() <= kMostProgrammesPerChannel);
    for (std::size_t i = 0; i < channel.programmes.size(); ++i) {
        const GuideProgramme &programme = channel.programmes[i];
        Require(programme.stop.utc > programme.start.utc);
        Require(programme.stop.utc > kNow - kGuideDaysBack * 86400);
        Require(programme.start.utc < kNow + kGuideDaysAhead * 86400);
        Require(i == 0 || channel.programmes[i - 1].start.utc < programme.start.utc);
        Require(programme.title.size() <= kMostGuideTextBytes);
        Require(programme.title.empty() || (static_cast<unsigned char>(programme.title[0]) & 0xC0) != 0x80);
        for (char c : programme.title)
            Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
        // Starts are one per programme: at its start a programme is the one
        // on air, and the next is the one after it.
        const NowAndNext at = ProgrammesAt(channel, programme.start.utc);
        Require(at.now == &programme);
        Require(at.next == (i + 1 < channel.programmes.size() ? &channel.programmes[i + 1] : nullptr));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<WantedChannel> wanted = {{"c1", "CCTV-1"}, {"", "湖南卫视"}, {"c3", ""}, {"", "cctv1"}};
    const ProgrammeGuideRead read =
        ReadProgrammeGuideBytes(std::string_view(reinterpret_cast<const char *>(data), size), wanted, kNow);
    if (!read.ok) {
        Require(!read.error.empty() && read.guide.channels.empty());
        return 0;
    }
    const ProgrammeGuide &guide = read.guide;
    Require(guide.channelOfWanted.size() == wanted.size());
    Require(guide.channels.size() <= wanted.size());
    for (std::size_t index : guide.channelOfWanted)
        Require(index == kNoGuideChannel || index < guide.channels.size());
    for (const GuideChannel &channel : guide.channels)
        CheckChannel(channel);
    return 0;
}
