// The address a page may hand to the user's default browser. The shell
// passes it on to another program, often on a command line, so it goes only
// as a web address rebuilt from its parsed parts, in plain ASCII that no
// blank, quote or control character can break out of.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tvdesk {

// The longest address the engine takes; longer ones are refused, before and
// after they are written out again.
inline constexpr std::size_t kLongestOutsideAddress = 2083;

// `address` as http or https "://" host [":" port] [path] ["?" query]
// ["#" fragment], written out again: the scheme and host in lower case, the
// port without leading zeros, "/" for an empty path, the escapes as they
// were and every other character outside ASCII escaped as UTF-8. Nothing
// when the address is anything else: another scheme, a user name, an empty
// or malformed host or port, a blank, a quote, a backslash, a control
// character or any other character an address never holds as it is.
std::optional<std::wstring> OutsideAddress(std::wstring_view address);

}  // namespace tvdesk
