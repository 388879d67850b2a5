// The channel the window shows, whichever table it comes from: one of the
// built-in channels, or one of the user's list. Keys, marks, the title, the
// page retries and the recall key all go by this one notion.
#pragma once

#include <string>

#include "channel_list.h"
#include "channel_table.h"

namespace tvdesk {

struct ShownChannel {
    const ChannelEntry *builtIn = nullptr;
    const Channel *listed = nullptr;  // into the window's list, reset when the list is replaced

    ShownChannel() = default;
    // A built-in channel stands for itself, as it always has.
    ShownChannel(const ChannelEntry *entry) : builtIn(entry) {}
    explicit ShownChannel(const Channel *channel) : listed(channel) {}

    explicit operator bool() const { return builtIn || listed; }
    friend bool operator==(const ShownChannel &a, const ShownChannel &b)
    {
        return a.builtIn == b.builtIn && a.listed == b.listed;
    }
    friend bool operator!=(const ShownChannel &a, const ShownChannel &b) { return !(a == b); }
};

// The name the title, the player's accessible name and full screen show.
std::wstring ShownChannelName(const ShownChannel &channel);
// The address to load or play: the built-in page, or the list's first
// alternate. Empty for no channel.
std::string ShownChannelAddress(const ShownChannel &channel);
// Whether the address is a stream for the player rather than a page.
bool ShownChannelIsStream(const ShownChannel &channel);

}  // namespace tvdesk
