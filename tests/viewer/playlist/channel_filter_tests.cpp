// The channel list window's search: by name or group, ASCII letters in any
// case, or by the channel's number; list order kept.
#include "channel_filter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ChannelFilterTest, PicksByNameGroupOrNumberInListOrder)
{
    const tvdesk::ChannelListRead read = tvdesk::ReadChannelList(
        "#EXTM3U\n"
        "#EXTINF:-1 group-title=\"央视\",CCTV-1 综合\nhttp://a/1\n"
        "#EXTINF:-1 group-title=\"卫视\",湖南卫视\nhttp://a/2\n"
        "#EXTINF:-1 group-title=\"央视\" tvg-chno=\"15\",cctv-5 体育\nhttp://a/3\n"
        "#EXTINF:-1 group-title=\"Sports\",ESPN\nhttp://a/4\n");
    ASSERT_TRUE(read.ok) << read.error;
    struct Case {
        const char *query;
        std::vector<std::size_t> found;
    };
    const Case cases[] = {
        {"", {0, 1, 2, 3}},
        {"  ", {0, 1, 2, 3}},
        {"Cctv", {0, 2}},
        {"央视", {0, 2}},
        {"卫视", {1}},
        {"体育", {2}},
        {"sport", {3}},
        {"15", {2}},
        {"2", {1}},
        {"3", {}},
        {"cctv-1 综合 and more", {}},
        {"凤凰", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(tvdesk::FilterChannels(read.list, c.query), c.found);
    }
}

}  // namespace
