#include "list_entry.h"

#include <utility>

namespace tvdesk {

void CollectEntry(EntryCollector &collector, ListEntry entry)
{
    if (collector.entries.size() >= kMostListEntries) {
        collector.overLimit = true;
        return;
    }
    collector.entries.push_back(std::move(entry));
}

void SkipLine(EntryCollector &collector, std::size_t line, const char *reason)
{
    ++collector.skipped;
    if (collector.firstSkipped.size() < kSkippedLinesKept)
        collector.firstSkipped.push_back({line, reason});
}

std::string_view TrimmedText(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string KeptName(std::string_view text)
{
    text = TrimmedText(text);
    if (text.size() > kMostNameBytes) {
        std::size_t end = kMostNameBytes;
        // Back to the first byte of the character the bound falls in.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        text = TrimmedText(text.substr(0, end));
    }
    std::string kept(text);
    for (char &c : kept) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    }
    return kept;
}

}  // namespace tvdesk
