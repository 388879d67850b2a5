#include "channel_address.h"

#include "viewer_config.h"

namespace tvdesk {

std::string ChannelAddress(const ChannelEntry &entry)
{
    const std::string adLocal =
        std::string(config::kAdvertisingHost) + "/aamsz=live_ads/keyword=" + entry.keyword;
    std::string address = std::string("http://") + config::kLivePlayerHost + kPlayerPagePath +
                          "?channel=" + entry.channel;
    switch (entry.form) {
    case AddressForm::A:
        // The player page has always been linked with the empty parameter
        // after the channel ("&&width"); keep it so the page sees the same query.
        address += "&&width=480&height=384&ad_local=" + adLocal + "&logo=f&wrating=" +
                   (entry.trackingCode ? entry.trackingCode : "");
        break;
    case AddressForm::B:
        address += "&width=480&height=384&logo=f&ad_local=" + adLocal;
        break;
    case AddressForm::C:
        address += "&width=480&height=384&ad_local=" + adLocal + "&logo=f";
        break;
    }
    return address;
}

}  // namespace tvdesk
