// The addresses a list may carry, and which of them are streams for the
// player rather than pages for the browser box.
#include "list_address.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tvdesk::AddressKind;

TEST(ListAddressTest, KeepsOnlyTheWebAndStreamSchemes)
{
    struct Case {
        const char *address;
        bool kept;
    };
    const Case cases[] = {
        {"http://a/live", true},
        {"HTTPS://a/live", true},
        {"rtmp://a/live/c1", true},
        {"RTSP://a:554/c1", true},
        {"rtp://239.1.1.1:5000", true},
        {"udp://@239.1.1.1:1234", true},
        {"file:///C:/Windows/win.ini", false},
        {"FILE://server/share/a.ts", false},
        {"C:\\tv\\a.ts", false},
        {"c:/tv/a.ts", false},
        {"\\\\server\\share\\a.ts", false},
        {"//server/share/a.ts", false},
        {"ftp://a/a.ts", false},
        {"mms://a/a", false},
        {"javascript:alert(1)", false},
        {"http:/a", false},
        {"http://", false},
        {"http:///etc/passwd", false},
        {"http://a/a b", false},
        {"http://a/\x01", false},
        {"", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(tvdesk::IsKeptListAddress(c.address), c.kept);
    }
    EXPECT_TRUE(tvdesk::IsKeptListAddress("http://a/" + std::string(4000, 'x')));
    EXPECT_FALSE(tvdesk::IsKeptListAddress("http://a/" + std::string(5000, 'x')));
}

TEST(ListAddressTest, TellsStreamsFromPagesByPathSuffixAndScheme)
{
    struct Case {
        const char *address;
        AddressKind kind;
    };
    const Case cases[] = {
        {"http://a/live/index.m3u8", AddressKind::Stream},
        {"http://a/live/INDEX.M3U8?token=1", AddressKind::Stream},
        {"https://a/list.m3u", AddressKind::Stream},
        {"http://a/c1.ts", AddressKind::Stream},
        {"http://a/c1.flv#start", AddressKind::Stream},
        {"http://a/movie.mp4", AddressKind::Stream},
        {"http://a/radio.mp3", AddressKind::Stream},
        {"http://a/radio.aac", AddressKind::Stream},
        {"rtmp://a/live/c1", AddressKind::Stream},
        {"RTSP://a/c1", AddressKind::Stream},
        {"rtp://239.1.1.1:5000", AddressKind::Stream},
        {"udp://@239.1.1.1:1234", AddressKind::Stream},
        {"http://a/player.html", AddressKind::Page},
        {"http://a/play?file=c1.m3u8", AddressKind::Page},
        {"http://a/live.m3u8/page", AddressKind::Page},
        {"http://a/.ts", AddressKind::Stream},
        {"http://a/cats", AddressKind::Page},
        {"http://a/", AddressKind::Page},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(tvdesk::ClassifyAddress(c.address), c.kind);
    }
}

}  // namespace
