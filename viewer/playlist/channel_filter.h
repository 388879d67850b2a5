// The channel list window's search: what the user typed so far picks the
// channels, again on every keystroke.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "channel_list.h"

namespace tvdesk {

// The indexes of the channels whose name or group holds `query` (ASCII
// letters in any case), or whose number is it, in list order; every channel
// for a query of spaces only.
std::vector<std::size_t> FilterChannels(const ChannelList &list, std::string_view query);

}  // namespace tvdesk
