// What the two shapes of list have in common: entries, each one address of a
// named channel, collected under the list's bounds, and the lines skipped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "channel_list.h"

namespace tvdesk {

struct ListEntry {
    std::string name;
    std::string group;
    std::string tvgId;
    std::string logo;
    int number = 0;
    ChannelSource source;
};

struct EntryCollector {
    std::vector<ListEntry> entries;
    std::vector<std::string> guideAddresses;
    std::size_t skipped = 0;
    std::vector<SkippedLine> firstSkipped;
    bool overLimit = false;  // more than kMostListEntries entries
};

// Adds an entry whose address has been checked; past the bound the list is
// marked over its limit and the entry dropped.
void CollectEntry(EntryCollector &collector, ListEntry entry);
void SkipLine(EntryCollector &collector, std::size_t line, const char *reason);

// The text without the spaces, tabs, CR and LF around it.
std::string_view TrimmedText(std::string_view text);
// A name or group as kept: trimmed, control characters as spaces, cut to
// kMostNameBytes at a character's end.
std::string KeptName(std::string_view text);

// Calls `onLine(text, number)` for each line (CR LF or LF), 1-based.
template <typename OnLine>
void ForEachLine(std::string_view text, OnLine onLine)
{
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        ++number;
        onLine(TrimmedText(text.substr(0, end)), number);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

// The two readers; `text` is UTF-8 without BOM.
void ReadM3uEntries(std::string_view text, EntryCollector &collector);
void ReadTxtEntries(std::string_view text, EntryCollector &collector);
// Whether the text is an M3U list.
bool IsM3uText(std::string_view text);

// Merges entries into channels by group and tvg-id (or name).
std::vector<Channel> MergeEntries(std::vector<ListEntry> &entries);

}  // namespace tvdesk
