#include "list_numbers.h"

#include <algorithm>

namespace tvdesk {

namespace {

// tvg-chno is at most 99999, and a list holds at most 100000 channels.
constexpr std::size_t kMostDigits = 6;

bool ReadDigits(const std::string &digits, long &value)
{
    if (digits.empty() || digits.size() > kMostDigits || digits[0] == '0' ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stol(digits);
    return true;
}

// Whether some number lies in [low, high].
bool AnyBetween(const ListNumbers &numbers, long low, long high)
{
    const auto at = std::lower_bound(numbers.sorted.begin(), numbers.sorted.end(), low,
                                     [](const std::pair<int, std::size_t> &entry, long value) { return entry.first < value; });
    return at != numbers.sorted.end() && at->first <= high;
}

}  // namespace

ListNumbers IndexListNumbers(const ChannelList &list)
{
    ListNumbers numbers;
    numbers.sorted.reserve(list.channels.size());
    for (std::size_t i = 0; i < list.channels.size(); ++i)
        numbers.sorted.emplace_back(ChannelNumber(list, i), i);
    // Stable: of channels that share a number, the first in the list keeps it.
    std::stable_sort(numbers.sorted.begin(), numbers.sorted.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    return numbers;
}

std::size_t ListChannelNumbered(const ListNumbers &numbers, const std::string &digits)
{
    long value = 0;
    if (!ReadDigits(digits, value) || !AnyBetween(numbers, value, value))
        return kNoListChannel;
    const auto at = std::lower_bound(numbers.sorted.begin(), numbers.sorted.end(), value,
                                     [](const std::pair<int, std::size_t> &entry, long v) { return entry.first < v; });
    return at->second;
}

bool ListNumberCanGrow(const ListNumbers &numbers, const std::string &digits)
{
    long value = 0;
    if (!ReadDigits(digits, value))
        return false;
    // The numbers with one, two, ... more digits that begin with these.
    long low = value;
    long high = value;
    for (std::size_t length = digits.size() + 1; length <= kMostDigits; ++length) {
        low = low * 10;
        high = high * 10 + 9;
        if (AnyBetween(numbers, low, high))
            return true;
    }
    return false;
}

}  // namespace tvdesk
