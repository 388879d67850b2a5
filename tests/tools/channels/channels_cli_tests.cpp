// tvdesk-channels list: what it prints for lists of both shapes, what it
// says about skipped lines, and its exit codes for usage, unreadable files
// and refused lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channels_cli_fixture.h"

namespace {

// The two entries with tvg-id c1, CCTV-1 and CCTV1, print as one row under the first name and in
// the first one's place, before Local, so three entries give 2 channels. In the second list #
// parts two addresses, and the $1 after the first is not printed. An empty list still ends with 0.
TEST_F(ChannelsCliTest, ListsChannelsOfBothShapesInListOrder)
{
    struct Case {
        const char *list;
        const char *printed;
    };
    const Case cases[] = {
        {"#EXTM3U\n#EXTINF:-1 tvg-id=\"c1\" group-title=\"央视\",CCTV-1\nhttp://a/1\n"
         "#EXTINF:-1,Local\nrtsp://b/l\n#EXTINF:-1 tvg-id=\"c1\" group-title=\"央视\",CCTV1\nhttp://b/1\n",
         "CCTV-1\t央视\thttp://a/1 http://b/1\nLocal\t\trtsp://b/l\n2 channels, 3 addresses\n"},
        {"卫视,#genre#\r\n湖南卫视,http://a/h$1#http://b/h\r\n",
         "湖南卫视\t卫视\thttp://a/h http://b/h\n1 channels, 2 addresses\n"},
        {"", "0 channels, 0 addresses\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.list);
        // Every case overwrites the same file, and Run empties both streams first, so the checks
        // below see this run alone.
        EXPECT_EQ(Run({"list", File("list", c.list)}), 0);
        EXPECT_EQ(out_.str(), c.printed);
        EXPECT_EQ(err_.str(), "");
    }
}

TEST_F(ChannelsCliTest, ReportsSkippedLinesOnStandardError)
{
    // Skipped lines leave the exit code at 0, and line numbers count from 1.
    EXPECT_EQ(Run({"list", File("list.txt", "A,http://a/a\nno comma\nB,file:///b\n")}), 0);
    EXPECT_EQ(out_.str(), "A\t\thttp://a/a\n1 channels, 1 addresses\n");
    EXPECT_EQ(err_.str(),
              "tvdesk-channels: line 2 skipped: a line without a comma\n"
              "tvdesk-channels: line 3 skipped: an address that is not http, https, rtmp, rtsp, rtp or udp\n"
              "tvdesk-channels: 2 lines skipped in all\n");
}

TEST_F(ChannelsCliTest, EndsWithOneForWhatItCannotReadOrRefusesAndTwoForUsage)
{
    const std::string big = File("big", std::string(64u * 1024 * 1024 + 1, 'x'));
    // The length of 10 is given because the bytes end in two NULs, where a plain C string would
    // stop.
    const std::string binary = File("binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    // The row with show names a file that list refuses with 1, so its 2 comes from the arguments
    // and not from the file.
    const Case cases[] = {
        {{"list", (folder_ / "missing.m3u").string()}, 1, "cannot read " + (folder_ / "missing.m3u").string()},
        {{"list", folder_.string()}, 1, "cannot read " + folder_.string()},
        {{"list", big}, 1, big + ": the list is larger than 64 MiB"},
        {{"list", binary}, 1, binary + ": the list is not text in UTF-8 or GB18030"},
        {{}, 2, "usage: tvdesk-channels list FILE"},
        {{"list"}, 2, "usage: tvdesk-channels list FILE"},
        {{"show", big}, 2, "usage: tvdesk-channels list FILE"},
        {{"list", big, big}, 2, "usage: tvdesk-channels list FILE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Run(c.args), c.code);
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
        EXPECT_EQ(out_.str(), "");
    }
}

}  // namespace
