// The channels the viewer can play: fourteen buttons of the right column and
// the entries of the pop-up menu "地方卫视". Texts are UTF-8.
#pragma once

#include <cstddef>

namespace tvdesk {

// The three query shapes of the live player page.
enum class AddressForm { A, B, C };

struct ChannelEntry {
    const char *trigger;       // element name of the button, or the menu name
    const char *caption;       // button caption or menu entry text
    AddressForm form;
    const char *channel;       // the `channel` query value
    const char *keyword;       // ends the `ad_local` value
    const char *trackingCode;  // the `wrating` value; form A only, otherwise nullptr
};

// Name of the pop-up menu that lists the regional channels.
inline constexpr char kRegionalMenuName[] = "地方卫视";

inline constexpr std::size_t kButtonChannelCount = 14;
inline constexpr std::size_t kRegionalChannelCount = 31;

// In the order of the two button columns.
extern const ChannelEntry kButtonChannels[kButtonChannelCount];
// In menu order.
extern const ChannelEntry kRegionalChannels[kRegionalChannelCount];

// The button row whose trigger is `elementName`, or nullptr.
const ChannelEntry *FindButtonChannel(const char *elementName);

}  // namespace tvdesk
