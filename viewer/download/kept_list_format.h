// The kept copy of a downloaded channel list: the list's bytes with the
// address they came from and the time of the download, in one file. What is
// read back is untrusted: anything but a whole, unchanged copy is none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tvdesk {

struct KeptList {
    std::string address;           // UTF-8, as the download named it
    std::int64_t downloadedAt = 0;  // seconds since 1970-01-01 UTC
    std::string bytes;             // the list as downloaded (after any gzip)
};

// Longer addresses are never kept (the setting's own bound).
inline constexpr std::size_t kMostKeptAddressBytes = 4096 * 3;

// The file's bytes: a short text head (a tag, the address, the time, the
// list's length and CRC-32), an empty line, then the list.
std::string EncodeKeptList(const KeptList &kept);
// The copy, when `file` is exactly one EncodeKeptList made: its tag, each
// field in its place and within its bound, the length and the CRC-32 of
// what follows the head.
std::optional<KeptList> DecodeKeptList(std::string_view file);

}  // namespace tvdesk
