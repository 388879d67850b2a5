// Reading the user's channel list from a local file: a regular file of at
// most the list's bound, read whole, then by the list's rules.
#pragma once

#include <string>

#include "channel_list.h"

namespace tvdesk {

// Not ok, with the reason, for a file that cannot be opened or read, that is
// not a file on a disk, or that is over the bound.
ChannelListRead ReadChannelListFile(const std::wstring &path);

}  // namespace tvdesk
