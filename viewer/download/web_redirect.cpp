/*
 * Turns a Location header into the next absolute address, or a reason to refuse it.
 * ResolveRedirect screens the text, joins it with the parts it needs from `from`, and then judges
 * the joined address with WebScheme, so each form of Location passes the same checks. `from` must
 * already be an address WebScheme accepts.
 */
#include "web_redirect.h"

#include <algorithm>
#include <cctype>

#include "channel_list.h"

namespace tvdesk {

namespace {

std::string Lower(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool Printable(const std::string &text)
{
    // Taken as unsigned, the bytes of UTF-8 text above 0x7f pass; where char is signed they would
    // be negative and fail the first test.
    for (const char c : text)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return false;
    return true;
}

// "scheme:" at the start, as an absolute address begins.
bool HasScheme(const std::string &address)
{
    const std::size_t colon = address.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(address[0])))
        return false;
    // A colon later in a path is no scheme: in `a/b:c` the slash before it is not allowed, so the
    // text counts as relative.
    for (std::size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(address[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

RedirectTarget Refused(const char *error)
{
    RedirectTarget target;
    target.error = error;
    return target;
}

}  // namespace

std::string WebScheme(const std::string &address)
{
    const std::size_t colon = address.find("://");
    if (colon == std::string::npos)
        return {};
    const std::string scheme = Lower(address.substr(0, colon));
    const std::size_t host = colon + 3;
    if ((scheme != "http" && scheme != "https") || host >= address.size() || address[host] == '/')
        return {};
    return scheme;
}

RedirectTarget ResolveRedirect(const std::string &from, const std::string &location)
{
    if (location.empty())
        return Refused("a redirect without an address");
    if (!Printable(location) || location.size() > kMostAddressBytes)
        return Refused("a redirect to an address that cannot be one");
    const std::string fromScheme = WebScheme(from);
    const std::size_t authority = from.find("://") + 3;
    const std::size_t pathStart = std::min(from.find_first_of("/?#", authority), from.size());
    std::string address;
    if (HasScheme(location)) {
        address = location;
    } else if (location.compare(0, 2, "//") == 0) {
        address = fromScheme + ":" + location;
    } else if (location[0] == '/') {
        address = from.substr(0, pathStart) + location;
    } else {
        // Relative to the folder of `from`'s path, before any query.
        const std::size_t pathEnd = std::min(from.find_first_of("?#", pathStart), from.size());
        // The search stops before the query, which may hold slashes: for path `/a/b` and query
        // `?x=/y`, the folder ends after `/a/`. Without a path the slash found is one of "://",
        // before `pathStart`, and a `/` is added after the host.
        const std::size_t slash = from.rfind('/', pathEnd == 0 ? 0 : pathEnd - 1);
        const std::string folder = slash != std::string::npos && slash >= pathStart ? from.substr(0, slash + 1)
                                                                                   : from.substr(0, pathStart) + "/";
        address = folder + location;
    }
    const std::string scheme = WebScheme(address);
    if (scheme.empty())
        return Refused("a redirect to an address that is not http or https");
    if (fromScheme == "https" && scheme == "http")
        return Refused("a redirect from https to http");
    // The joined address can be longer than `location`, so the bound is tested again.
    if (address.size() > kMostAddressBytes)
        return Refused("a redirect to an address that cannot be one");
    return RedirectTarget{true, address, {}};
}

}  // namespace tvdesk
