#include "channel_list.h"

#include <string>
#include <utility>

#include "list_entry.h"
#include "list_text.h"

namespace tvdesk {

ChannelListRead ReadChannelList(std::string_view bytes)
{
    ChannelListRead read;
    if (bytes.size() > kMostListBytes) {
        read.error = "the list is larger than 64 MiB";
        return read;
    }
    std::string text;
    if (!ListTextAsUtf8(bytes, text)) {
        read.error = "the list is not text in UTF-8 or GB18030";
        return read;
    }
    EntryCollector collector;
    if (IsM3uText(text))
        ReadM3uEntries(text, collector);
    else
        ReadTxtEntries(text, collector);
    if (collector.overLimit) {
        read.error = "the list has more than 100000 entries";
        return read;
    }
    read.ok = true;
    read.list.entries = collector.entries.size();
    read.list.guideAddresses = std::move(collector.guideAddresses);
    read.list.skipped = collector.skipped;
    read.list.firstSkipped = std::move(collector.firstSkipped);
    read.list.channels = MergeEntries(collector.entries);
    return read;
}

int ChannelNumber(const ChannelList &list, std::size_t index)
{
    const int number = list.channels[index].number;
    return number != 0 ? number : static_cast<int>(index + 1);
}

}  // namespace tvdesk
