#include "channel_filter.h"

#include <string>

#include "ascii_text.h"
#include "list_entry.h"

namespace tvdesk {

namespace {

bool HoldsIgnoringCase(std::string_view text, std::string_view query)
{
    if (query.size() > text.size())
        return false;
    for (std::size_t start = 0; start + query.size() <= text.size(); ++start) {
        if (SameIgnoringCase(text.substr(start, query.size()), query))
            return true;
    }
    return false;
}

}  // namespace

std::vector<std::size_t> FilterChannels(const ChannelList &list, std::string_view query)
{
    query = TrimmedText(query);
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < list.channels.size(); ++i) {
        const Channel &channel = list.channels[i];
        if (query.empty() || HoldsIgnoringCase(channel.name, query) || HoldsIgnoringCase(channel.group, query) ||
            query == std::to_string(ChannelNumber(list, i)))
            found.push_back(i);
    }
    return found;
}

}  // namespace tvdesk
