#include "stream_address.h"

#include <cstddef>

namespace {

constexpr std::size_t kMaxAddressBytes = 4096;
constexpr const char *kWebProtocols = "http,https,tcp,tls,hls,crypto";

struct SchemeRule {
    const char *scheme;
    const char *extraProtocols;  // beyond kWebProtocols
};

// hls+http is FFmpeg's own spelling of an HLS address read by its protocol.
constexpr SchemeRule kSchemes[] = {
    {"http", ""},        {"https", ""},          {"hls+http", ""}, {"hls+https", ""},
    {"rtmp", ",rtmp"},   {"rtsp", ",rtsp,rtp,udp"}, {"rtp", ",rtp,udp"}, {"udp", ",udp"},
};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string ProtocolWhitelist(const std::string &address)
{
    if (address.empty() || address.size() > kMaxAddressBytes)
        return std::string();
    for (char c : address) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F)
            return std::string();
    }
    const std::size_t colon = address.find("://");
    if (colon == std::string::npos || colon == 0)
        return std::string();
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i)
        scheme += Lower(address[i]);
    // Something must follow the scheme: a host, or for udp/rtp at least "@:port".
    if (address.size() == colon + 3)
        return std::string();
    for (const SchemeRule &rule : kSchemes) {
        if (scheme == rule.scheme)
            return std::string(kWebProtocols) + rule.extraProtocols;
    }
    return std::string();
}

std::string AsciiAddress(const std::string &address)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string ascii;
    for (char c : address) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            ascii += c;
        } else {
            ascii += '%';
            ascii += kHex[byte >> 4];
            ascii += kHex[byte & 0x0F];
        }
    }
    return ascii;
}
