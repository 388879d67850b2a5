// The user's channel list: an extended M3U or a TXT list, read into
// channels. Everything here is read from a file or the web and is untrusted:
// every size is bounded, and a list over a bound is refused whole, never cut.
// Texts are UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tvdesk {

inline constexpr std::size_t kMostListBytes = 64u * 1024 * 1024;
inline constexpr std::size_t kMostListEntries = 100000;
// Longer names and groups are cut (at a character's end); a longer address
// is no address.
inline constexpr std::size_t kMostNameBytes = 256;
inline constexpr std::size_t kMostAddressBytes = 4096;
// Programme guide addresses a list's header may name; more are skipped.
inline constexpr std::size_t kMostGuideAddresses = 16;
// Skipped lines are all counted, and the first few kept to be reported.
inline constexpr std::size_t kSkippedLinesKept = 20;

// One address of a channel, with what the list says about fetching it.
struct ChannelSource {
    std::string address;
    std::string label;      // a TXT address's "$…" suffix, without the "$"
    std::string userAgent;  // an M3U entry's #EXTVLCOPT:http-user-agent=
    std::string referrer;   // an M3U entry's #EXTVLCOPT:http-referrer=
};

struct Channel {
    // What identifies the channel across refreshes of the list: its group and
    // its tvg-id, or its name when it has none.
    std::string key;
    std::string name;
    std::string tvgId;   // empty when the list gives none; matched in the programme guide
    std::string group;   // empty when the list gives none
    std::string logo;    // tvg-logo, as the list gives it
    int number = 0;      // tvg-chno when the list gives one (1 to 99999), else 0
    std::vector<ChannelSource> sources;  // alternates, in list order
};

struct SkippedLine {
    std::size_t line;    // 1 is the first
    std::string reason;
};

struct ChannelList {
    std::vector<Channel> channels;  // in the order of each one's first entry
    // The programme guides the header names (x-tvg-url, url-tvg), in order,
    // each once: http and https addresses only.
    std::vector<std::string> guideAddresses;
    std::size_t entries = 0;        // addresses kept, before merging
    std::size_t skipped = 0;        // lines (or addresses of a TXT line) skipped
    std::vector<SkippedLine> firstSkipped;  // at most kSkippedLinesKept
};

struct ChannelListRead {
    bool ok = false;
    ChannelList list;
    std::string error;  // when !ok: why the whole list was refused
};

// Reads a list from its bytes (UTF-8, with or without BOM, else GB18030).
ChannelListRead ReadChannelList(std::string_view bytes);

// The number a channel goes by: its tvg-chno, else its place in the list
// (1 is the first).
int ChannelNumber(const ChannelList &list, std::size_t index);

}  // namespace tvdesk
