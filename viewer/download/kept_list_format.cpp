#include "kept_list_format.h"

#include <zlib.h>

#include <cstdio>

#include "channel_list.h"

namespace tvdesk {

namespace {

constexpr std::string_view kTag = "tvdesk kept list 1\n";
// The head is far shorter than this; a longer one is no head of ours.
constexpr std::size_t kMostHeadBytes = kMostKeptAddressBytes + 256;
// Larger than any time a download could carry: 9999-12-31.
constexpr std::int64_t kMostSeconds = 253402300799;

std::uint32_t Crc32(std::string_view bytes)
{
    uLong crc = crc32(0, Z_NULL, 0);
    // zlib takes lengths as uInt: the list's bound fits.
    crc = crc32(crc, reinterpret_cast<const Bytef *>(bytes.data()), static_cast<uInt>(bytes.size()));
    return static_cast<std::uint32_t>(crc);
}

// The field `name` at `at`: "NAME VALUE\n"; its value, and `at` past it.
std::optional<std::string_view> Field(std::string_view head, std::size_t &at, std::string_view name)
{
    if (head.substr(at, name.size()) != name || at + name.size() >= head.size() || head[at + name.size()] != ' ')
        return std::nullopt;
    const std::size_t start = at + name.size() + 1;
    const std::size_t end = head.find('\n', start);
    if (end == std::string_view::npos)
        return std::nullopt;
    at = end + 1;
    return head.substr(start, end - start);
}

// Decimal digits only, without leading zeros, at most `most`.
std::optional<std::int64_t> Number(std::string_view text, std::int64_t most, int base = 10)
{
    if (text.empty() || text.size() > 16 || (base == 10 && text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > most)
            return std::nullopt;
    }
    return value;
}

bool PlainAddress(std::string_view address)
{
    if (address.empty() || address.size() > kMostKeptAddressBytes)
        return false;
    for (const char c : address)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    return true;
}

}  // namespace

std::string EncodeKeptList(const KeptList &kept)
{
    char crc[9] = {};
    std::snprintf(crc, sizeof crc, "%08lx", static_cast<unsigned long>(Crc32(kept.bytes)));
    std::string file(kTag);
    file += "address " + kept.address + "\n";
    file += "downloaded " + std::to_string(kept.downloadedAt) + "\n";
    file += "bytes " + std::to_string(kept.bytes.size()) + "\n";
    file += "crc32 " + std::string(crc) + "\n\n";
    file += kept.bytes;
    return file;
}

std::optional<KeptList> DecodeKeptList(std::string_view file)
{
    if (file.substr(0, kTag.size()) != kTag)
        return std::nullopt;
    const std::size_t headEnd = file.find("\n\n");
    if (headEnd == std::string_view::npos || headEnd + 2 > kMostHeadBytes)
        return std::nullopt;
    const std::string_view head = file.substr(0, headEnd + 1);
    std::size_t at = kTag.size();
    const auto address = Field(head, at, "address");
    const auto downloaded = Field(head, at, "downloaded");
    const auto bytes = Field(head, at, "bytes");
    const auto crc = Field(head, at, "crc32");
    if (!address || !downloaded || !bytes || !crc || at != head.size() || !PlainAddress(*address))
        return std::nullopt;
    const auto seconds = Number(*downloaded, kMostSeconds);
    const auto length = Number(*bytes, static_cast<std::int64_t>(kMostListBytes));
    const auto sum = crc->size() == 8 ? Number(*crc, 0xffffffff, 16) : std::nullopt;
    const std::string_view list = file.substr(headEnd + 2);
    if (!seconds || !length || !sum || static_cast<std::size_t>(*length) != list.size() ||
        static_cast<std::uint32_t>(*sum) != Crc32(list))
        return std::nullopt;
    return KeptList{std::string(*address), *seconds, std::string(list)};
}

}  // namespace tvdesk
