// Changing channels from the keyboard: stepping through the fourteen button
// channels, and choosing one by the number of its caption ("QTVN-12" is 12)
// typed as one or two digits, the second within a second of the first.
#pragma once

#include <cstdint>
#include <string>

#include "channel_table.h"

namespace tvdesk {

// How long a typed digit waits for a second one, in milliseconds.
inline constexpr std::uint32_t kChannelDigitWindowMs = 1000;

// The button channel after (step 1) or before (step -1) `current` in the
// order of the two button columns, wrapping round. From no button channel
// (none chosen yet, or a regional one) step 1 gives the first, -1 the last.
const ChannelEntry &StepButtonChannel(const ChannelEntry *current, int step);

// The button channel whose caption carries this number, or nullptr.
const ChannelEntry *ButtonChannelNumbered(const std::string &digits);

// Digits typed so far. Times are milliseconds of a wrapping 32-bit clock
// (the message clock).
struct ChannelNumberEntry {
    std::string digits;             // empty when no number waits
    std::uint32_t firstDigitTime = 0;
};

// Whether a waiting number has had its second to grow by `now`.
bool ChannelNumberExpired(const ChannelNumberEntry &entry, std::uint32_t now);
// Adds a digit typed at `time` to the number, a new one after an expired
// number; false for no digit. The channels it may name are the caller's.
bool AddChannelDigit(ChannelNumberEntry &entry, char digit, std::uint32_t time);
// Adds a digit typed at `time`; a digit after an expired number begins a new
// one (settle that number first). Returns the channel to choose now: the
// digits name a channel and no longer number can follow. A number that names
// none and cannot grow into one is dropped.
const ChannelEntry *TypeChannelDigit(ChannelNumberEntry &entry, char digit, std::uint32_t time);
// Ends a waiting number: the channel it names, or nullptr. Clears the entry.
const ChannelEntry *SettleChannelNumber(ChannelNumberEntry &entry);

}  // namespace tvdesk
