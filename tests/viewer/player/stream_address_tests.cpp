/*
 * Checks which stream addresses may be opened and which protocols FFmpeg is then allowed for each.
 * ProtocolWhitelist answers with a comma-separated list, or an empty one for a refusal, and
 * AsciiAddress encodes an address beforehand so that it can pass.
 */
#include "stream_address.h"

#include <gtest/gtest.h>

namespace {

struct AddressCase {
    const char *address;
    const char *whitelist;  // empty: refused
};

// Case in the scheme does not matter, and a scheme adds only the protocols it needs to the common
// six. A drive letter looks like a one-letter scheme and must be refused too. A line break could
// start a header of its own in an HTTP request.
const AddressCase kCases[] = {
    {"http://tv.example/live.m3u8", "http,https,tcp,tls,hls,crypto"},
    {"HTTPS://tv.example/live.m3u8", "http,https,tcp,tls,hls,crypto"},
    {"hls+http://tv.example/live.m3u8", "http,https,tcp,tls,hls,crypto"},
    {"rtmp://tv.example/live/1", "http,https,tcp,tls,hls,crypto,rtmp"},
    {"rtsp://tv.example/1", "http,https,tcp,tls,hls,crypto,rtsp,rtp,udp"},
    {"rtp://239.0.0.1:5004", "http,https,tcp,tls,hls,crypto,rtp,udp"},
    {"udp://@239.0.0.1:1234", "http,https,tcp,tls,hls,crypto,udp"},
    // Never a local file or a protocol that reads one, however spelled.
    {"file:///C:/Windows/win.ini", ""},
    {"file:C:/a.ts", ""},
    {"C:\\streams\\a.ts", ""},
    {"\\\\server\\share\\a.ts", ""},
    {"concat:http://a/1.ts|http://a/2.ts", ""},
    {"subfile,,start,0,end,10,,:http://a/1.ts", ""},
    {"data:video/mp2t;base64,AAAA", ""},
    {"ftp://tv.example/a.ts", ""},
    {"http://", ""},
    {"://tv.example/a.ts", ""},
    {"http://tv.example/a b.ts", ""},
    {"http://tv.example/a.ts\r\nHost: x", ""},
    {"", ""},
};

TEST(StreamAddress, EachSchemeGetsItsProtocolsAndOthersAreRefused)
{
    for (const AddressCase &c : kCases)
        EXPECT_EQ(ProtocolWhitelist(c.address), c.whitelist) << c.address;
}

TEST(StreamAddress, AnOverlongAddressIsRefused)
{
    // The prefix has 18 characters, so 4114 in all are refused and 4018 accepted; the limit lies
    // between.
    EXPECT_TRUE(ProtocolWhitelist("http://tv.example/" + std::string(4096, 'a')).empty());
    EXPECT_FALSE(ProtocolWhitelist("http://tv.example/" + std::string(4000, 'a')).empty());
}

TEST(StreamAddress, BytesBeyondAsciiArePercentEncoded)
{
    // Each byte is encoded on its own, so a three-byte character becomes nine; the query is left
    // as it is.
    EXPECT_EQ(AsciiAddress("http://tv.example/\xE7\x94\xB5\xE8\xA7\x86.m3u8?a=1"),
              "http://tv.example/%E7%94%B5%E8%A7%86.m3u8?a=1");
    EXPECT_EQ(ProtocolWhitelist(AsciiAddress("http://tv.example/\xE7\x94\xB5")), "http,https,tcp,tls,hls,crypto");
}

}  // namespace
