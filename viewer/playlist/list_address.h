// The addresses a channel list may carry, and whether one is a page for the
// browser box or a stream for the player.
#pragma once

#include <string_view>

namespace tvdesk {

// http, https, rtmp, rtsp, rtp or udp (any letter case), "://" and a host,
// no space or control character, at most kMostAddressBytes. Files, drive
// paths, shares and every other scheme are not.
bool IsKeptListAddress(std::string_view address);
// A programme guide's address in a list's header: http or https, under the
// same rules.
bool IsGuideAddress(std::string_view address);

enum class AddressKind { Page, Stream };

// A stream: the scheme is rtmp, rtsp, rtp or udp, or the path (before any
// query or fragment) ends in .m3u8, .m3u, .ts, .flv, .mp4, .mp3 or .aac (any
// letter case). Any other address is a page.
AddressKind ClassifyAddress(std::string_view address);

}  // namespace tvdesk
