#include "list_address.h"

#include <cstddef>

#include "ascii_text.h"
#include "channel_list.h"

namespace tvdesk {

namespace {

constexpr std::string_view kKeptSchemes[] = {"http", "https", "rtmp", "rtsp", "rtp", "udp"};
constexpr std::string_view kGuideSchemes[] = {"http", "https"};
constexpr std::string_view kStreamSchemes[] = {"rtmp", "rtsp", "rtp", "udp"};
constexpr std::string_view kStreamSuffixes[] = {".m3u8", ".m3u", ".ts", ".flv", ".mp4", ".mp3", ".aac"};

template <std::size_t N>
bool IsOneOf(std::string_view scheme, const std::string_view (&schemes)[N])
{
    for (std::string_view known : schemes) {
        if (SameIgnoringCase(scheme, known))
            return true;
    }
    return false;
}

// The scheme before "://", or empty when the address has none.
std::string_view SchemeOf(std::string_view address)
{
    const std::size_t colon = address.find("://");
    if (colon == std::string_view::npos)
        return {};
    return address.substr(0, colon);
}

// One of the schemes, "://" and a host, no space or control character, at
// most kMostAddressBytes.
template <std::size_t N>
bool IsAddressOf(std::string_view address, const std::string_view (&schemes)[N])
{
    if (address.size() > kMostAddressBytes)
        return false;
    for (char c : address) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return false;
    }
    const std::string_view scheme = SchemeOf(address);
    if (scheme.empty() || !IsOneOf(scheme, schemes))
        return false;
    const std::string_view rest = address.substr(scheme.size() + 3);
    return !rest.empty() && rest.front() != '/';
}

}  // namespace

bool IsKeptListAddress(std::string_view address)
{
    return IsAddressOf(address, kKeptSchemes);
}

bool IsGuideAddress(std::string_view address)
{
    return IsAddressOf(address, kGuideSchemes);
}

AddressKind ClassifyAddress(std::string_view address)
{
    if (IsOneOf(SchemeOf(address), kStreamSchemes))
        return AddressKind::Stream;
    std::string_view path = address.substr(0, address.find_first_of("?#"));
    for (std::string_view suffix : kStreamSuffixes) {
        if (path.size() > suffix.size() && SameIgnoringCase(path.substr(path.size() - suffix.size()), suffix))
            return AddressKind::Stream;
    }
    return AddressKind::Page;
}

}  // namespace tvdesk
