#include "shown_channel.h"

#include "channel_address.h"
#include "list_address.h"
#include "wide_text.h"

namespace tvdesk {

std::wstring ShownChannelName(const ShownChannel &channel)
{
    if (channel.builtIn)
        return win32::Utf8ToWide(channel.builtIn->caption);
    if (channel.listed)
        return win32::Utf8ToWide(channel.listed->name);
    return std::wstring();
}

std::string ShownChannelAddress(const ShownChannel &channel)
{
    if (channel.builtIn)
        return ChannelAddress(*channel.builtIn);
    if (channel.listed && !channel.listed->sources.empty())
        return channel.listed->sources.front().address;
    return std::string();
}

bool ShownChannelIsStream(const ShownChannel &channel)
{
    return channel.listed && ClassifyAddress(ShownChannelAddress(channel)) == AddressKind::Stream;
}

}  // namespace tvdesk
