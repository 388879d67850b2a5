// Choosing a channel of the user's list by its number, typed digit by digit:
// its tvg-chno where the list gives one, else its place in the list.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "channel_list.h"

namespace tvdesk {

// The list's numbers in order, each with the first channel that goes by it.
struct ListNumbers {
    std::vector<std::pair<int, std::size_t>> sorted;  // number, channel index
};

inline constexpr std::size_t kNoListChannel = static_cast<std::size_t>(-1);

ListNumbers IndexListNumbers(const ChannelList &list);
// The channel that goes by the number these digits spell, or kNoListChannel.
std::size_t ListChannelNumbered(const ListNumbers &numbers, const std::string &digits);
// Whether a longer number of the list begins with these digits.
bool ListNumberCanGrow(const ListNumbers &numbers, const std::string &digits);

}  // namespace tvdesk
