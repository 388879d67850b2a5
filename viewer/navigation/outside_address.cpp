#include "outside_address.h"

#include <cstdint>

namespace tvdesk {

namespace {

constexpr std::wstring_view kSchemes[] = {L"http", L"https"};
constexpr std::wstring_view kSchemeEnd = L"://";

// Kept as they are in a path, query or fragment, beside letters and digits:
// the unreserved marks and delimiters of an address, but for the apostrophe
// (a quote to a command line) and the brackets (a host's only).
constexpr std::wstring_view kPathMarks = L"-._~:/?#@!$&()*+,;=";

constexpr wchar_t kHexDigits[] = L"0123456789ABCDEF";
constexpr std::uint32_t kHighestPort = 65535;
constexpr std::uint32_t kHighestCodePoint = 0x10FFFF;

bool IsLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

bool IsHexDigit(wchar_t c)
{
    return IsDigit(c) || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

wchar_t Lower(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

std::wstring Lowered(std::wstring_view text)
{
    std::wstring lowered;
    lowered.reserve(text.size());
    for (wchar_t c : text)
        lowered += Lower(c);
    return lowered;
}

bool IsWebScheme(std::wstring_view scheme)
{
    for (std::wstring_view web : kSchemes)
        if (scheme == web)
            return true;
    return false;
}

// A host name: dot-separated labels of letters, digits and hyphens, none empty.
bool AppendHostName(std::wstring_view host, std::wstring &out)
{
    if (host.empty())
        return false;
    bool labelEmpty = true;
    for (wchar_t c : host) {
        if (c == L'.') {
            if (labelEmpty)
                return false;
            labelEmpty = true;
        } else if (IsLetter(c) || IsDigit(c) || c == L'-') {
            labelEmpty = false;
        } else {
            return false;
        }
        out += Lower(c);
    }
    return !labelEmpty;
}

// An IPv6 host between its brackets: hexadecimal groups, colons, an IPv4 tail.
bool AppendHostAddress(std::wstring_view inside, std::wstring &out)
{
    if (inside.empty())
        return false;
    out += L'[';
    for (wchar_t c : inside) {
        if (!IsHexDigit(c) && c != L':' && c != L'.')
            return false;
        out += Lower(c);
    }
    out += L']';
    return true;
}

bool AppendPort(std::wstring_view digits, std::wstring &out)
{
    if (digits.empty() || digits.size() > 5)
        return false;
    std::uint32_t port = 0;
    for (wchar_t c : digits) {
        if (!IsDigit(c))
            return false;
        port = port * 10 + static_cast<std::uint32_t>(c - L'0');
    }
    if (port == 0 || port > kHighestPort)
        return false;
    out += L':';
    out += std::to_wstring(port);
    return true;
}

// host [":" port]; a user name or password has no place in it.
bool AppendAuthority(std::wstring_view authority, std::wstring &out)
{
    std::size_t hostEnd = 0;
    if (!authority.empty() && authority.front() == L'[') {
        hostEnd = authority.find(L']');
        if (hostEnd == std::wstring_view::npos || !AppendHostAddress(authority.substr(1, hostEnd - 1), out))
            return false;
        ++hostEnd;
    } else {
        hostEnd = authority.find(L':');
        if (!AppendHostName(authority.substr(0, hostEnd), out))
            return false;
    }
    if (hostEnd >= authority.size())
        return true;
    return authority[hostEnd] == L':' && AppendPort(authority.substr(hostEnd + 1), out);
}

void AppendEscaped(std::uint32_t byte, std::wstring &out)
{
    out += L'%';
    out += kHexDigits[(byte >> 4) & 0xF];
    out += kHexDigits[byte & 0xF];
}

// A character beyond ASCII, as the escapes of its UTF-8 bytes.
void AppendCodePoint(std::uint32_t point, std::wstring &out)
{
    if (point < 0x800) {
        AppendEscaped(0xC0 | (point >> 6), out);
    } else if (point < 0x10000) {
        AppendEscaped(0xE0 | (point >> 12), out);
        AppendEscaped(0x80 | ((point >> 6) & 0x3F), out);
    } else {
        AppendEscaped(0xF0 | (point >> 18), out);
        AppendEscaped(0x80 | ((point >> 12) & 0x3F), out);
        AppendEscaped(0x80 | ((point >> 6) & 0x3F), out);
    }
    AppendEscaped(0x80 | (point & 0x3F), out);
}

bool IsHighSurrogate(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The path, query and fragment, from the character after the host on.
bool AppendTail(std::wstring_view tail, std::wstring &out)
{
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const wchar_t c = tail[i];
        if (IsLetter(c) || IsDigit(c) || kPathMarks.find(c) != std::wstring_view::npos) {
            out += c;
        } else if (c == L'%') {
            if (i + 2 >= tail.size() || !IsHexDigit(tail[i + 1]) || !IsHexDigit(tail[i + 2]))
                return false;
            out.append(tail.substr(i, 3));
            i += 2;
        } else if (c < 0x80 || IsLowSurrogate(c) || static_cast<std::uint32_t>(c) > kHighestCodePoint) {
            return false;
        } else if (IsHighSurrogate(c)) {
            if (i + 1 >= tail.size() || !IsLowSurrogate(tail[i + 1]))
                return false;
            const std::uint32_t high = static_cast<std::uint32_t>(c) - 0xD800;
            const std::uint32_t low = static_cast<std::uint32_t>(tail[i + 1]) - 0xDC00;
            AppendCodePoint(0x10000 + (high << 10) + low, out);
            ++i;
        } else {
            AppendCodePoint(static_cast<std::uint32_t>(c), out);
        }
    }
    return true;
}

}  // namespace

std::optional<std::wstring> OutsideAddress(std::wstring_view address)
{
    if (address.size() > kLongestOutsideAddress)
        return std::nullopt;
    const std::size_t schemeEnd = address.find(kSchemeEnd);
    if (schemeEnd == std::wstring_view::npos)
        return std::nullopt;
    std::wstring out = Lowered(address.substr(0, schemeEnd));
    if (!IsWebScheme(out))
        return std::nullopt;
    out += kSchemeEnd;
    const std::wstring_view rest = address.substr(schemeEnd + kSchemeEnd.size());
    const std::size_t authorityEnd = rest.find_first_of(L"/?#");
    if (!AppendAuthority(rest.substr(0, authorityEnd), out))
        return std::nullopt;
    const std::wstring_view tail = authorityEnd == std::wstring_view::npos ? std::wstring_view() : rest.substr(authorityEnd);
    if (tail.empty() || tail.front() != L'/')
        out += L'/';
    if (!AppendTail(tail, out) || out.size() > kLongestOutsideAddress)
        return std::nullopt;
    return out;
}

}  // namespace tvdesk
