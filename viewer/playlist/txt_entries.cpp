// The TXT list: "GROUP,#genre#" starts a group; "NAME,ADDRESS#ADDRESS…" adds
// a channel's addresses, each perhaps with a "$label" of its source.
#include <string>

#include "ascii_text.h"
#include "list_address.h"
#include "list_entry.h"

namespace tvdesk {

void ReadTxtEntries(std::string_view text, EntryCollector &collector)
{
    std::string group;
    ForEachLine(text, [&](std::string_view line, std::size_t number) {
        if (line.empty() || collector.overLimit)
            return;
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) {
            SkipLine(collector, number, "a line without a comma");
            return;
        }
        const std::string name = KeptName(line.substr(0, comma));
        std::string_view rest = TrimmedText(line.substr(comma + 1));
        if (SameIgnoringCase(rest, "#genre#")) {
            group = name;
            return;
        }
        if (name.empty()) {
            SkipLine(collector, number, "an entry without a name");
            return;
        }
        bool any = false;
        while (!rest.empty()) {
            const std::size_t hash = rest.find('#');
            std::string_view part = TrimmedText(rest.substr(0, hash));
            rest = hash == std::string_view::npos ? std::string_view() : rest.substr(hash + 1);
            if (part.empty())
                continue;
            any = true;
            const std::size_t dollar = part.find('$');
            const std::string_view address = TrimmedText(part.substr(0, dollar));
            if (!IsKeptListAddress(address)) {
                SkipLine(collector, number, "an address that is not http, https, rtmp, rtsp, rtp or udp");
                continue;
            }
            ListEntry entry;
            entry.name = name;
            entry.group = group;
            entry.source.address = std::string(address);
            if (dollar != std::string_view::npos)
                entry.source.label = KeptName(part.substr(dollar + 1));
            CollectEntry(collector, std::move(entry));
        }
        if (!any)
            SkipLine(collector, number, "an entry without an address");
    });
}

}  // namespace tvdesk
