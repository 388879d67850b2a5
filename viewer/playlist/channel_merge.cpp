// Entries of one channel (the same group, and the same tvg-id or, without
// one, the same name) become its alternates.
#include <string>
#include <unordered_map>
#include <utility>

#include "list_entry.h"

namespace tvdesk {

namespace {

// The unit separator cannot occur in a kept name, so no two groups and ids
// make one key.
std::string ChannelKey(const ListEntry &entry)
{
    return entry.group + (entry.tvgId.empty() ? "\x1fname:" + entry.name : "\x1fid:" + entry.tvgId);
}

}  // namespace

std::vector<Channel> MergeEntries(std::vector<ListEntry> &entries)
{
    std::vector<Channel> channels;
    std::unordered_map<std::string, std::size_t> byKey;
    for (ListEntry &entry : entries) {
        std::string key = ChannelKey(entry);
        const auto found = byKey.find(key);
        if (found == byKey.end()) {
            byKey.emplace(key, channels.size());
            Channel channel;
            channel.key = std::move(key);
            channel.name = std::move(entry.name);
            channel.tvgId = std::move(entry.tvgId);
            channel.group = std::move(entry.group);
            channel.logo = std::move(entry.logo);
            channel.number = entry.number;
            channel.sources.push_back(std::move(entry.source));
            channels.push_back(std::move(channel));
            continue;
        }
        Channel &channel = channels[found->second];
        if (channel.number == 0)
            channel.number = entry.number;
        if (channel.logo.empty())
            channel.logo = std::move(entry.logo);
        channel.sources.push_back(std::move(entry.source));
    }
    return channels;
}

}  // namespace tvdesk
