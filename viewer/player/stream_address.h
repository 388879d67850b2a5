// Which addresses a play may open, and the FFmpeg protocols it may use for
// them: the stream's own and every address inside it (HLS segments, keys).
#pragma once

#include <string>

// The protocol whitelist for a play of `address` (ASCII, as FFmpeg takes
// it): http, https, tcp, tls, hls and crypto, plus rtmp, rtsp, rtp or udp
// only when the address's own scheme is that one. Empty when the address is
// refused: another scheme (file, data, concat, a drive path...), control
// characters or blanks, or more than 4096 bytes.
std::string ProtocolWhitelist(const std::string &address);

// `address` with every byte beyond ASCII written as %XX, as an address in a
// request line must be.
std::string AsciiAddress(const std::string &address);
