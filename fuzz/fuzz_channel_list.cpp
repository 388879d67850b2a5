// The channel list's reader on arbitrary bytes. What it accepts keeps the
// rules: every channel has an address, every address is one a list may
// carry, names within their bound, keys one per channel, the counts within
// the bounds; a refused list says why; a number typed for a channel's number
// finds a channel that goes by it. Any disagreement ends the run as a crash.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "channel_filter.h"
#include "channel_list.h"
#include "fuzz_require.h"
#include "list_address.h"
#include "list_numbers.h"

using namespace tvdesk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const ChannelListRead read = ReadChannelList(bytes);
    if (!read.ok) {
        Require(!read.error.empty());
        return 0;
    }
    const ChannelList &list = read.list;
    Require(list.entries <= kMostListEntries && list.channels.size() <= list.entries);
    Require(list.firstSkipped.size() <= kSkippedLinesKept && list.firstSkipped.size() <= list.skipped);
    std::set<std::string> keys;
    std::size_t addresses = 0;
    for (const Channel &channel : list.channels) {
        Require(!channel.sources.empty() && keys.insert(channel.key).second);
        Require(channel.name.size() <= kMostNameBytes && channel.group.size() <= kMostNameBytes);
        Require(channel.number >= 0 && channel.number <= 99999);
        for (const ChannelSource &source : channel.sources) {
            Require(IsKeptListAddress(source.address));
            ClassifyAddress(source.address);
        }
        addresses += channel.sources.size();
    }
    Require(addresses == list.entries);
    const ListNumbers numbers = IndexListNumbers(list);
    for (std::size_t i = 0; i < list.channels.size(); ++i) {
        const std::size_t found = ListChannelNumbered(numbers, std::to_string(ChannelNumber(list, i)));
        Require(found != kNoListChannel && ChannelNumber(list, found) == ChannelNumber(list, i) && found <= i);
    }
    // The search with the list's own first name as the query finds its channel.
    if (!list.channels.empty()) {
        const std::vector<std::size_t> found = FilterChannels(list, list.channels.front().name);
        Require(!found.empty() && found.front() == 0);
    }
    return 0;
}
