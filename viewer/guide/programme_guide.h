// The programme guide: an XMLTV file (plain or gzipped), read as a stream
// with expat and kept only for the channels of the list and only from one
// day back to eight days ahead. Everything here comes from the web and is
// untrusted: every size is bounded, and whatever a bound cuts is said in a
// note, never dropped silently. Texts are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tvdesk {

// Bounds that fit guides of several hundred MB of XML: past the bytes or
// the guide's channels the rest of the guide is not read; past the
// programmes the further ones are dropped; a longer title or name is cut
// at a character's end.
inline constexpr std::uint64_t kMostGuideXmlBytes = 512ull * 1024 * 1024;
inline constexpr std::size_t kMostGuideChannels = 100000;
inline constexpr std::size_t kMostProgrammesPerChannel = 4096;
inline constexpr std::size_t kMostGuideProgrammes = 1000000;
inline constexpr std::size_t kMostGuideTextBytes = 256;
inline constexpr std::size_t kMostDisplayNames = 16;
// The window kept around the moment of reading.
inline constexpr std::int64_t kGuideDaysBack = 1;
inline constexpr std::int64_t kGuideDaysAhead = 8;

// A moment as the guide writes it: seconds since 1970-01-01 00:00 UTC, and
// the offset from UTC it was written in.
struct GuideTime {
    std::int64_t utc = 0;
    int offsetMinutes = 0;
};

struct GuideProgramme {
    GuideTime start;
    GuideTime stop;
    std::string title;
};

// A guide channel that a wanted channel matched, its programmes by start.
struct GuideChannel {
    std::string id;
    std::vector<GuideProgramme> programmes;
};

// A channel of the list: its tvg-id (may be empty) and its name.
struct WantedChannel {
    std::string tvgId;
    std::string name;
};

inline constexpr std::size_t kNoGuideChannel = static_cast<std::size_t>(-1);

struct ProgrammeGuide {
    std::vector<GuideChannel> channels;
    // For each wanted channel, in order: its index in `channels`, or
    // kNoGuideChannel. Wanted channels may share a guide channel.
    std::vector<std::size_t> channelOfWanted;
    // Where the guide (its XML or its gzip stream) was damaged, when it was;
    // what was read before the damage is kept.
    std::string damage;
    // What the bounds cut, one line each.
    std::vector<std::string> notes;
};

struct ProgrammeGuideRead {
    bool ok = false;
    ProgrammeGuide guide;
    std::string error;  // when !ok: why the whole guide was refused
};

// Gives up to `size` bytes into `buffer`: the count given, 0 at the end, or
// a negative number when the bytes cannot be read.
using GuideByteSource = std::function<std::ptrdiff_t(char *buffer, std::size_t size)>;

// Reads a guide for the wanted channels at the moment `nowUtc` (seconds
// since 1970 UTC). Gzip is told by its magic bytes.
ProgrammeGuideRead ReadProgrammeGuide(const GuideByteSource &source, const std::vector<WantedChannel> &wanted,
                                      std::int64_t nowUtc);
// The same over bytes in memory.
ProgrammeGuideRead ReadProgrammeGuideBytes(std::string_view bytes, const std::vector<WantedChannel> &wanted,
                                           std::int64_t nowUtc);

// What a channel shows at a moment: the programme on air (the one that
// started last at or before the moment, when it has not stopped yet), and
// the first to start after the moment; either may be absent.
struct NowAndNext {
    const GuideProgramme *now = nullptr;
    const GuideProgramme *next = nullptr;
};
NowAndNext ProgrammesAt(const GuideChannel &channel, std::int64_t momentUtc);

}  // namespace tvdesk
