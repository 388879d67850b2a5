// The address of a channel's live player page, composed from its row and
// the configured hosts. Nothing is escaped: the page expects the query as is.
#pragma once

#include <string>

#include "channel_table.h"

namespace tvdesk {

// Path of the live player page on the live-player host.
inline constexpr char kPlayerPagePath[] = "/qtvnwebplay/qtvnplayer.html";

std::string ChannelAddress(const ChannelEntry &entry);

}  // namespace tvdesk
