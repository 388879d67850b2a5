// Where a redirect leads: every form of Location resolved against the
// address it answered, and only http or https, never down from https.
#include <gtest/gtest.h>

#include "web_redirect.h"

namespace {

using namespace tvdesk;

// Resolves each Location against the address that sent it and compares the outcome with the
// expected address, or with a refusal when that is null. A refusal must also carry a reason.
TEST(ResolveRedirect, ResolvesEachFormAndRefusesOtherSchemesAndTheWayDownFromHttps)
{
    // The port, directory and query each matter: "/other/c.m3u" keeps the port but drops the rest,
    // while "d.m3u" also keeps "/tv/".
    const std::string from = "http://lists.example:8080/tv/all.m3u?k=1";
    struct Case {
        std::string from;
        std::string location;
        const char *address;  // nullptr: refused
    };
    const Case cases[] = {
        {from, "https://cdn.example/a.m3u", "https://cdn.example/a.m3u"},
        {from, "HTTP://cdn.example/a.m3u", "HTTP://cdn.example/a.m3u"},
        {from, "//cdn.example/b.m3u", "http://cdn.example/b.m3u"},
        {from, "/other/c.m3u", "http://lists.example:8080/other/c.m3u"},
        {from, "d.m3u?x=http://e", "http://lists.example:8080/tv/d.m3u?x=http://e"},
        {"http://lists.example", "e.m3u", "http://lists.example/e.m3u"},
        {"https://secure.example/a", "https://other.example/b", "https://other.example/b"},
        {"https://secure.example/a", "http://plain.example/b", nullptr},
        {"https://secure.example/a", "//plain.example/b", "https://plain.example/b"},
        {from, "ftp://files.example/a.m3u", nullptr},
        {from, "file:///C:/a.m3u", nullptr},
        {from, "javascript:alert(1)", nullptr},
        {from, "", nullptr},
        {from, "/a b.m3u", nullptr},
        {from, "/" + std::string(5000, 'a'), nullptr},
    };
    for (const Case &c : cases) {
        // Cut to 80 characters, as one location is 5001 long.
        SCOPED_TRACE(c.from + " -> " + c.location.substr(0, 80));
        const RedirectTarget target = ResolveRedirect(c.from, c.location);
        if (c.address) {
            ASSERT_TRUE(target.ok) << target.error;
            EXPECT_EQ(target.address, c.address);
        } else {
            EXPECT_FALSE(target.ok) << target.address;
            EXPECT_FALSE(target.error.empty());
        }
    }
}

}  // namespace
