// Where a redirect of a list's download leads: only to another http or https
// address, never from https down to http (a list asked for over a secure
// connection is not taken from a plain one).
#pragma once

#include <string>

namespace tvdesk {

// A download follows at most this many redirects.
inline constexpr int kMostListRedirects = 5;

struct RedirectTarget {
    bool ok = false;
    std::string address;  // when ok: absolute
    std::string error;    // when not
};

// `location` (a Location header: absolute, "//host…", "/path…" or relative
// to `from`'s folder) resolved against `from`, an absolute http(s) address.
RedirectTarget ResolveRedirect(const std::string &from, const std::string &location);

// "http" or "https" (any letter case) before "://" and a host; the scheme in
// lower case, or empty for any other address.
std::string WebScheme(const std::string &address);

}  // namespace tvdesk
