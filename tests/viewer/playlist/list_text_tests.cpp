// A list's text: UTF-8 with or without BOM as it is, anything else read as
// GB18030 (four-byte forms too, which GBK lacks), and bytes that are neither
// refused.
#include "channel_list.h"
#include "list_text.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <string>

namespace {

TEST(ListTextTest, TellsWellFormedUtf8)
{
    struct Case {
        const char *bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"CCTV", true},
        {"\xE5\xA4\xAE\xE8\xA7\x86", true},       // 央视
        {"\xF0\xA0\x80\x80", true},                // U+20000
        {"\xD1\xEB\xCA\xD3", false},               // 央视 in GB18030
        {"\xC0\xAF", false},                       // overlong "/"
        {"\xE0\x80\xAF", false},                   // overlong "/"
        {"\xED\xA0\x80", false},                   // a surrogate
        {"\xF4\x90\x80\x80", false},               // past U+10FFFF
        {"\xE5\xA4", false},                       // cut short
        {"\x80", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(tvdesk::IsUtf8(c.bytes), c.utf8);
    }
}

TEST(ListTextTest, ReadsGb18030TextThatIsNotUtf8)
{
    const tvdesk::ChannelListRead common = tvdesk::ReadChannelList("\xD1\xEB\xCA\xD3,#genre#\r\nCCTV-1,http://a/1\r\n");
    ASSERT_TRUE(common.ok) << common.error;
    ASSERT_EQ(common.list.channels.size(), 1u);
    EXPECT_EQ(common.list.channels[0].group, "央视");
#ifdef _WIN32
    if (!IsValidCodePage(54936))
        GTEST_SKIP() << "this system has no code page 54936 for GB18030's four-byte forms";
#endif
    // "央视,#genre#" "𠀀台,http://a/1": a two-byte and a four-byte form.
    const tvdesk::ChannelListRead read =
        tvdesk::ReadChannelList("\xD1\xEB\xCA\xD3,#genre#\r\n\x95\x32\x82\x36\xCC\xA8,http://a/1\r\n");
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.list.channels.size(), 1u);
    EXPECT_EQ(read.list.channels[0].group, "央视");
    EXPECT_EQ(read.list.channels[0].name, "\xF0\xA0\x80\x80台");
}

TEST(ListTextTest, RefusesBytesThatAreNoTextWithAMessage)
{
    const std::string refused[] = {
        std::string("\xFF\xFE#\0E\0X\0T\0M\0", 12),  // UTF-16
        "A,http://a/a\n\x80\xFF\xFF\n",
        std::string("A,http://a/a\n\0", 14),
    };
    for (const std::string &bytes : refused) {
        const tvdesk::ChannelListRead read = tvdesk::ReadChannelList(bytes);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.error, "the list is not text in UTF-8 or GB18030");
    }
}

}  // namespace
