// The extended M3U: the #EXTM3U header's guide addresses; each entry's
// #EXTINF:… attributes, a comma, the name; then #EXTGRP and #EXTVLCOPT
// lines; then the address.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "ascii_text.h"
#include "list_address.h"
#include "list_entry.h"

namespace tvdesk {

namespace {

struct PendingEntry {
    std::size_t line = 0;
    std::string name;
    std::string tvgName;
    std::string groupTitle;
    std::string extGroup;
    ListEntry entry;
};

// tvg-chno as a number from 1 to 99999, else 0.
int ChannelNumberOf(std::string_view text)
{
    if (text.empty() || text.size() > 5)
        return 0;
    int number = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

void TakeAttribute(PendingEntry &pending, std::string_view key, std::string_view value)
{
    if (SameIgnoringCase(key, "tvg-id"))
        pending.entry.tvgId = KeptName(value);
    else if (SameIgnoringCase(key, "tvg-name"))
        pending.tvgName = KeptName(value);
    else if (SameIgnoringCase(key, "tvg-logo"))
        pending.entry.logo = std::string(TrimmedText(value.substr(0, kMostAddressBytes)));
    else if (SameIgnoringCase(key, "group-title"))
        pending.groupTitle = KeptName(value);
    else if (SameIgnoringCase(key, "tvg-chno"))
        pending.entry.number = ChannelNumberOf(TrimmedText(value));
}

// Where the attributes end: the first comma outside quotes.
std::size_t AttributesEnd(std::string_view text)
{
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == ',' && !quoted)
            return i;
    }
    return std::string_view::npos;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Calls `onAttribute(key, value)` for each `key="value"` pair (or key=value
// up to a space) of the text; words without "=" are passed over.
template <typename OnAttribute>
void ForEachAttribute(std::string_view attributes, OnAttribute onAttribute)
{
    std::size_t i = 0;
    while (i < attributes.size()) {
        if (IsBlank(attributes[i])) {
            ++i;
            continue;
        }
        const std::size_t keyStart = i;
        while (i < attributes.size() && attributes[i] != '=' && !IsBlank(attributes[i]))
            ++i;
        if (i >= attributes.size() || attributes[i] != '=')
            continue;
        const std::string_view key = attributes.substr(keyStart, i - keyStart);
        ++i;
        std::string_view value;
        if (i < attributes.size() && attributes[i] == '"') {
            const std::size_t close = attributes.find('"', i + 1);
            const std::size_t valueEnd = close == std::string_view::npos ? attributes.size() : close;
            value = attributes.substr(i + 1, valueEnd - i - 1);
            i = valueEnd + 1;
        } else {
            const std::size_t start = i;
            while (i < attributes.size() && !IsBlank(attributes[i]))
                ++i;
            value = attributes.substr(start, i - start);
        }
        onAttribute(key, value);
    }
}

// The attributes before the first comma outside quotes; the rest is the
// name. The first word is the duration.
PendingEntry ReadExtinf(std::string_view text, std::size_t line)
{
    PendingEntry pending;
    pending.line = line;
    const std::size_t end = AttributesEnd(text);
    ForEachAttribute(text.substr(0, end),
                     [&](std::string_view key, std::string_view value) { TakeAttribute(pending, key, value); });
    if (end != std::string_view::npos)
        pending.name = KeptName(text.substr(end + 1));
    return pending;
}

// The header's guide addresses: x-tvg-url and url-tvg, each a list
// separated by commas, all kept in order, each once.
void ReadHeader(std::string_view attributes, std::size_t line, EntryCollector &collector)
{
    ForEachAttribute(attributes, [&](std::string_view key, std::string_view value) {
        if (!SameIgnoringCase(key, "x-tvg-url") && !SameIgnoringCase(key, "url-tvg"))
            return;
        while (!value.empty()) {
            const std::size_t comma = value.find(',');
            const std::string_view address = TrimmedText(value.substr(0, comma));
            value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
            std::vector<std::string> &kept = collector.guideAddresses;
            if (address.empty() || std::find(kept.begin(), kept.end(), address) != kept.end())
                continue;
            if (!IsGuideAddress(address))
                SkipLine(collector, line, "a guide address that is not http or https");
            else if (kept.size() >= kMostGuideAddresses)
                SkipLine(collector, line, "a guide address past the first 16");
            else
                kept.emplace_back(address);
        }
    });
}

void TakeOption(PendingEntry &pending, std::string_view option)
{
    constexpr std::string_view kUserAgent = "http-user-agent=";
    constexpr std::string_view kReferrer = "http-referrer=";
    if (StartsIgnoringCase(option, kUserAgent))
        pending.entry.source.userAgent = KeptName(option.substr(kUserAgent.size()));
    else if (StartsIgnoringCase(option, kReferrer))
        pending.entry.source.referrer = std::string(TrimmedText(option.substr(kReferrer.size(), kMostAddressBytes)));
}

void FinishEntry(PendingEntry &pending, std::string_view address, std::size_t line, EntryCollector &collector)
{
    ListEntry &entry = pending.entry;
    entry.name = !pending.name.empty() ? pending.name : pending.tvgName;
    entry.group = !pending.groupTitle.empty() ? pending.groupTitle : pending.extGroup;
    if (entry.name.empty()) {
        SkipLine(collector, pending.line, "an entry without a name");
        return;
    }
    if (!IsKeptListAddress(address)) {
        SkipLine(collector, line, "an address that is not http, https, rtmp, rtsp, rtp or udp");
        return;
    }
    entry.source.address = std::string(address);
    CollectEntry(collector, std::move(entry));
}

}  // namespace

bool IsM3uText(std::string_view text)
{
    return StartsIgnoringCase(TrimmedText(text.substr(0, text.find('\n'))), "#EXTM3U");
}

void ReadM3uEntries(std::string_view text, EntryCollector &collector)
{
    constexpr std::string_view kExtm3u = "#EXTM3U";
    constexpr std::string_view kExtinf = "#EXTINF:";
    constexpr std::string_view kExtgrp = "#EXTGRP:";
    constexpr std::string_view kExtvlcopt = "#EXTVLCOPT:";
    std::optional<PendingEntry> pending;
    ForEachLine(text, [&](std::string_view line, std::size_t number) {
        if (line.empty() || collector.overLimit)
            return;
        if (StartsIgnoringCase(line, kExtinf)) {
            if (pending)
                SkipLine(collector, pending->line, "an entry without an address");
            pending = ReadExtinf(line.substr(kExtinf.size()), number);
        } else if (StartsIgnoringCase(line, kExtm3u)) {
            // A list made of several lists repeats its header: each one's
            // guides count.
            ReadHeader(line.substr(kExtm3u.size()), number, collector);
        } else if (line.front() == '#') {
            if (pending && StartsIgnoringCase(line, kExtgrp))
                pending->extGroup = KeptName(line.substr(kExtgrp.size()));
            else if (pending && StartsIgnoringCase(line, kExtvlcopt))
                TakeOption(*pending, TrimmedText(line.substr(kExtvlcopt.size())));
        } else if (pending) {
            FinishEntry(*pending, line, number, collector);
            pending.reset();
        } else {
            SkipLine(collector, number, "an address without #EXTINF");
        }
    });
    if (pending && !collector.overLimit)
        SkipLine(collector, pending->line, "an entry without an address");
}

}  // namespace tvdesk
