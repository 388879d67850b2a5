#include "channel_keys.h"

#include <cstring>

namespace tvdesk {

namespace {

constexpr char kNumberedPrefix[] = "QTVN-";
constexpr std::size_t kMostDigits = 2;

// The digits after "QTVN-" in a caption, or empty when it is not a number.
std::string CaptionNumber(const ChannelEntry &channel)
{
    const std::size_t prefix = sizeof(kNumberedPrefix) - 1;
    if (std::strncmp(channel.caption, kNumberedPrefix, prefix) != 0)
        return std::string();
    const std::string number = channel.caption + prefix;
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return std::string();
    return number;
}

// Whether some channel number is longer than `digits` and begins with them.
bool CanGrow(const std::string &digits)
{
    if (digits.size() >= kMostDigits)
        return false;
    for (const ChannelEntry &channel : kButtonChannels) {
        const std::string number = CaptionNumber(channel);
        if (number.size() > digits.size() && number.compare(0, digits.size(), digits) == 0)
            return true;
    }
    return false;
}

}  // namespace

const ChannelEntry &StepButtonChannel(const ChannelEntry *current, int step)
{
    const long count = static_cast<long>(kButtonChannelCount);
    const bool onButton = current >= kButtonChannels && current < kButtonChannels + kButtonChannelCount;
    // From no button channel, stand just before the first one (or after the last).
    const long from = onButton ? current - kButtonChannels : (step > 0 ? -1 : count);
    const long to = ((from + step) % count + count) % count;
    return kButtonChannels[to];
}

const ChannelEntry *ButtonChannelNumbered(const std::string &digits)
{
    if (digits.empty())
        return nullptr;
    for (const ChannelEntry &channel : kButtonChannels)
        if (CaptionNumber(channel) == digits)
            return &channel;
    return nullptr;
}

bool ChannelNumberExpired(const ChannelNumberEntry &entry, std::uint32_t now)
{
    // Unsigned difference: right across the clock's wrap.
    return !entry.digits.empty() && static_cast<std::uint32_t>(now - entry.firstDigitTime) > kChannelDigitWindowMs;
}

bool AddChannelDigit(ChannelNumberEntry &entry, char digit, std::uint32_t time)
{
    if (digit < '0' || digit > '9')
        return false;
    if (entry.digits.empty() || ChannelNumberExpired(entry, time)) {
        entry.digits.clear();
        entry.firstDigitTime = time;
    }
    entry.digits += digit;
    return true;
}

const ChannelEntry *TypeChannelDigit(ChannelNumberEntry &entry, char digit, std::uint32_t time)
{
    if (!AddChannelDigit(entry, digit, time) || CanGrow(entry.digits))
        return nullptr;
    return SettleChannelNumber(entry);
}

const ChannelEntry *SettleChannelNumber(ChannelNumberEntry &entry)
{
    const ChannelEntry *channel = ButtonChannelNumbered(entry.digits);
    entry.digits.clear();
    return channel;
}

}  // namespace tvdesk
