// Typing a channel number of the user's list: tvg-chno where given, else the
// place in the list; the first channel of a shared number keeps it.
#include "list_numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(ListNumbersTest, FindsAndGrowsNumbersOfTheList)
{
    // Places 1, 2, 3, 4, 5; numbers 12, 2 (place), 120, 2 (chno, shared), 5 (place).
    const tvdesk::ChannelListRead read = tvdesk::ReadChannelList(
        "#EXTM3U\n"
        "#EXTINF:-1 tvg-chno=\"12\",A\nhttp://a/1\n"
        "#EXTINF:-1,B\nhttp://a/2\n"
        "#EXTINF:-1 tvg-chno=\"120\",C\nhttp://a/3\n"
        "#EXTINF:-1 tvg-chno=\"2\",D\nhttp://a/4\n"
        "#EXTINF:-1,E\nhttp://a/5\n");
    ASSERT_TRUE(read.ok) << read.error;
    const tvdesk::ListNumbers numbers = tvdesk::IndexListNumbers(read.list);
    struct Case {
        const char *digits;
        std::size_t channel;
        bool canGrow;
    };
    const std::size_t none = tvdesk::kNoListChannel;
    const Case cases[] = {
        {"1", none, true},   // no channel 1, but 12 and 120
        {"12", 0, true},     // 120 may follow
        {"120", 2, false},
        {"2", 1, false},     // B by its place comes before D's chno
        {"5", 4, false},
        {"3", none, false},  // C's place is taken by its chno
        {"0", none, false},
        {"012", none, false},
        {"1200000", none, false},
        {"", none, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.digits);
        EXPECT_EQ(tvdesk::ListChannelNumbered(numbers, c.digits), c.channel);
        EXPECT_EQ(tvdesk::ListNumberCanGrow(numbers, c.digits), c.canGrow);
    }
}

}  // namespace
