// The build-time settings have the forms that the channel addresses need.
#include "viewer_config.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

bool IsTrackingCode(const std::string &code)
{
    if (code.size() != 17 || code[6] != '-')
        return false;
    for (size_t i = 0; i < code.size(); ++i)
        if (i != 6 && !std::isdigit(static_cast<unsigned char>(code[i])))
            return false;
    return true;
}

TEST(ViewerConfig, TrackingCodesAreSixDigitsHyphenTenDigitsAndDistinct)
{
    using namespace tvdesk::config;
    const char *codes[] = {kTrackingQtvn1,  kTrackingQtvn2,  kTrackingQtvn3,    kTrackingQtvn4,
                           kTrackingQtvn6,  kTrackingQtvn7,  kTrackingQtvn8,    kTrackingQtvn9,
                           kTrackingQtvn10, kTrackingQtvn11, kTrackingQtvn12,   kTrackingQtvnNews,
                           kTrackingQtvnKids, kTrackingQtvnMusic, kTrackingBeijing};
    std::set<std::string> seen;
    for (const char *code : codes) {
        EXPECT_TRUE(IsTrackingCode(code)) << code;
        EXPECT_TRUE(seen.insert(code).second) << "duplicate " << code;
    }
}

TEST(ViewerConfig, HostsAndNumberAreBareValues)
{
    using namespace tvdesk::config;
    for (std::string host : {kLivePlayerHost, kAdvertisingHost}) {
        EXPECT_FALSE(host.empty());
        EXPECT_EQ(host.find_first_of("/:?&= "), std::string::npos) << host;
    }
    std::string number = kAuthorMessengerNumber;
    EXPECT_FALSE(number.empty());
    for (char c : number)
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)));
}

}  // namespace
