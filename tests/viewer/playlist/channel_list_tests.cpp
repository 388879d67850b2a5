// Lists of both shapes read by their rules: each case a small list and the
// channels it must give, one line each as "NAME|GROUP|ADDRESS ADDRESS…".
#include "channel_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tvdesk::ChannelList;
using tvdesk::ChannelListRead;
using tvdesk::ReadChannelList;

std::string Described(const ChannelList &list)
{
    std::string text;
    for (const tvdesk::Channel &channel : list.channels) {
        text += channel.name + "|" + channel.group + "|";
        for (std::size_t i = 0; i < channel.sources.size(); ++i)
            text += (i ? " " : "") + channel.sources[i].address;
        text += "\n";
    }
    return text;
}

struct ListCase {
    const char *what;
    const char *list;
    const char *channels;
    std::size_t skipped;
};

const ListCase kCases[] = {
    {"m3u attributes and name",
     "#EXTM3U x-tvg-url=\"http://e/epg.xml\"\n"
     "#EXTINF:-1 tvg-id=\"cctv1\" tvg-name=\"CCTV1\" tvg-logo=\"http://l/1.png\" group-title=\"央视\",CCTV-1 综合\n"
     "http://a/1.m3u8\n",
     "CCTV-1 综合|央视|http://a/1.m3u8\n", 0},
    {"m3u comma inside quotes and in the name",
     "#EXTM3U\n#EXTINF:-1 group-title=\"News, World\",BBC, One\nhttp://a/bbc\n",
     "BBC, One|News, World|http://a/bbc\n", 0},
    {"m3u a quoted word without a key still hides its comma",
     "#EXTM3U\n#EXTINF:-1 \"odd,word\" tvg-id=\"x\" group-title=\"G\",Name\nhttp://a/x\n", "Name|G|http://a/x\n", 0},
    {"m3u unquoted attribute and spaces around the name",
     "#EXTM3U\n#EXTINF:-1 group-title=体育 ,  CCTV-5  \nhttp://a/5\n", "CCTV-5|体育|http://a/5\n", 0},
    {"m3u tvg-name stands in for an empty name",
     "#EXTM3U\n#EXTINF:-1 tvg-name=\"湖南卫视\",\nhttp://a/h\n", "湖南卫视||http://a/h\n", 0},
    {"m3u EXTGRP when group-title is missing or empty, group-title first",
     "#EXTM3U\n"
     "#EXTINF:-1,A\n#EXTGRP:电影\nhttp://a/a\n"
     "#EXTINF:-1 group-title=\"\",B\n#EXTGRP:电影\nhttp://a/b\n"
     "#EXTINF:-1 group-title=\"少儿\",C\n#EXTGRP:电影\nhttp://a/c\n"
     "#EXTINF:-1,D\nhttp://a/d\n",
     "A|电影|http://a/a\nB|电影|http://a/b\nC|少儿|http://a/c\nD||http://a/d\n", 0},
    {"m3u BOM, CRLF and spaces around lines",
     "\xEF\xBB\xBF#EXTM3U\r\n\r\n  #EXTINF:-1 ,A \r\n  http://a/a  \r\n", "A||http://a/a\n", 0},
    {"m3u entries without an address and an address without an entry",
     "#EXTM3U\nhttp://a/orphan\n#EXTINF:-1,A\n#EXTINF:-1,B\nhttp://a/b\n#EXTINF:-1,C\n", "B||http://a/b\n", 3},
    {"m3u other # lines between the entry and its address",
     "#EXTM3U\n#EXTINF:-1,A\n#KODIPROP:x=y\n# a comment\nhttp://a/a\n", "A||http://a/a\n", 0},
    {"m3u refused schemes",
     "#EXTM3U\n"
     "#EXTINF:-1,F\nfile:///C:/Windows/win.ini\n#EXTINF:-1,D\nC:\\tv\\a.ts\n#EXTINF:-1,S\n\\\\server\\share\\a.ts\n"
     "#EXTINF:-1,P\nftp://a/a\n#EXTINF:-1,N\nhttp:/a\n#EXTINF:-1,E\nhttp://\n#EXTINF:-1,W\nhttp://a/a b\n"
     "#EXTINF:-1,H\nHTTP://a/h\n#EXTINF:-1,R\nRtmp://a/r\n#EXTINF:-1,T\nrtsp://a/t\n"
     "#EXTINF:-1,U\nudp://@239.0.0.1:1234\n#EXTINF:-1,Q\nrtp://239.0.0.2:5000\n#EXTINF:-1,Y\nhttps://a/y\n",
     "H||HTTP://a/h\nR||Rtmp://a/r\nT||rtsp://a/t\nU||udp://@239.0.0.1:1234\nQ||rtp://239.0.0.2:5000\n"
     "Y||https://a/y\n",
     7},
    {"m3u merging by tvg-id within a group, else by name",
     "#EXTM3U\n"
     "#EXTINF:-1 tvg-id=\"c1\" group-title=\"央视\",CCTV-1\nhttp://a/1\n"
     "#EXTINF:-1 tvg-id=\"c2\" group-title=\"央视\",CCTV-2\nhttp://a/2\n"
     "#EXTINF:-1 tvg-id=\"c1\" group-title=\"央视\",CCTV1 高清\nhttp://b/1\n"
     "#EXTINF:-1 tvg-id=\"c1\" group-title=\"高清\",CCTV-1\nhttp://c/1\n"
     "#EXTINF:-1 group-title=\"央视\",CCTV-2\nhttp://b/2\n"
     "#EXTINF:-1 group-title=\"央视\",CCTV-2\nhttp://c/2\n",
     "CCTV-1|央视|http://a/1 http://b/1\nCCTV-2|央视|http://a/2\nCCTV-1|高清|http://c/1\n"
     "CCTV-2|央视|http://b/2 http://c/2\n",
     0},
    {"txt groups and alternates",
     "央视,#genre#\nCCTV-1,http://a/1\nCCTV-2,http://a/2\nCCTV-1,http://b/1\n卫视,#genre#\nCCTV-1,http://c/1\n",
     "CCTV-1|央视|http://a/1 http://b/1\nCCTV-2|央视|http://a/2\nCCTV-1|卫视|http://c/1\n", 0},
    {"txt several addresses on a line, source labels, no group yet",
     "湖南卫视,http://a/h$线路1#http://b/h$线路2 # http://c/h\n",
     "湖南卫视||http://a/h http://b/h http://c/h\n", 0},
    {"txt lines skipped: no comma, no name, no address, refused address",
     "\xEF\xBB\xBF# a comment\r\nA,http://a/a#file:///x\r\n,http://a/n\r\nB,##\r\nC, \r\nD,C:\\d.ts\r\n电影,#GENRE#\r\nE,http://a/e\r\n",
     "A||http://a/a\nE|电影|http://a/e\n", 6},
    {"a list with nothing in it", "", "", 0},
    {"text that is no list", "hello\nworld\n", "", 2},
};

TEST(ChannelListTest, ReadsEachShapeByItsRules)
{
    for (const ListCase &c : kCases) {
        SCOPED_TRACE(c.what);
        const ChannelListRead read = ReadChannelList(c.list);
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_EQ(Described(read.list), c.channels);
        EXPECT_EQ(read.list.skipped, c.skipped);
    }
}

TEST(ChannelListTest, KeepsEachEntrysOptionsLabelsAndNumber)
{
    const ChannelListRead m3u = ReadChannelList(
        "#EXTM3U\n"
        "#EXTINF:-1 tvg-id=\"c1\" tvg-chno=\"101\" tvg-logo=\"http://l/1.png\",CCTV-1\n"
        "#EXTVLCOPT:http-user-agent=Mozilla/5.0 (X11)\n#EXTVLCOPT:http-referrer=http://r/\n#EXTVLCOPT:network-caching=1000\n"
        "http://a/1\n"
        "#EXTINF:-1 tvg-id=\"c1\",CCTV-1\nhttp://b/1\n"
        "#EXTINF:-1 tvg-chno=\"x7\",B\nhttp://a/b\n"
        "#EXTINF:-1 tvg-chno=\"123456\",C\nhttp://a/c\n");
    ASSERT_TRUE(m3u.ok) << m3u.error;
    ASSERT_EQ(m3u.list.channels.size(), 3u);
    const tvdesk::Channel &first = m3u.list.channels[0];
    EXPECT_EQ(first.number, 101);
    EXPECT_EQ(first.tvgId, "c1");
    EXPECT_EQ(m3u.list.channels[1].tvgId, "");
    EXPECT_EQ(first.logo, "http://l/1.png");
    ASSERT_EQ(first.sources.size(), 2u);
    EXPECT_EQ(first.sources[0].userAgent, "Mozilla/5.0 (X11)");
    EXPECT_EQ(first.sources[0].referrer, "http://r/");
    EXPECT_EQ(first.sources[1].userAgent, "");
    EXPECT_EQ(tvdesk::ChannelNumber(m3u.list, 0), 101);
    EXPECT_EQ(tvdesk::ChannelNumber(m3u.list, 1), 2);  // a number that is none gives the place
    EXPECT_EQ(tvdesk::ChannelNumber(m3u.list, 2), 3);
    EXPECT_EQ(m3u.list.entries, 4u);

    const ChannelListRead txt = ReadChannelList("A,http://a/a$线路 1#http://b/a\n");
    ASSERT_TRUE(txt.ok) << txt.error;
    ASSERT_EQ(txt.list.channels.size(), 1u);
    EXPECT_EQ(txt.list.channels[0].sources[0].label, "线路 1");
    EXPECT_EQ(txt.list.channels[0].sources[1].label, "");
}

TEST(ChannelListTest, KeepsTheHeadersGuideAddressesInOrder)
{
    std::string seventeen = "#EXTM3U x-tvg-url=\"";
    for (int i = 0; i < 17; ++i)
        seventeen += (i ? "," : "") + std::string("http://e/") + std::to_string(i) + ".xml";
    seventeen += "\"\n";
    const struct {
        std::string list;
        std::vector<std::string> guides;
        std::size_t skipped;
    } cases[] = {
        {"#EXTM3U x-tvg-url=\"http://e/a.xml.gz\"\n", {"http://e/a.xml.gz"}, 0},
        {"#EXTM3U url-tvg=http://e/a.xml\n", {"http://e/a.xml"}, 0},
        {"\xEF\xBB\xBF#EXTM3U X-TVG-URL=\" http://e/a.xml , https://f/b.xml.gz,,http://e/a.xml\" "
         "url-tvg=\"http://g/c.xml,http://e/a.xml\" tvg-shift=8\r\n",
         {"http://e/a.xml", "https://f/b.xml.gz", "http://g/c.xml"}, 0},
        {"#EXTM3U x-tvg-url=\"http://e/a.xml\"\n#EXTINF:-1,A\nhttp://a/a\n#EXTM3U x-tvg-url=\"http://e/b.xml\"\n",
         {"http://e/a.xml", "http://e/b.xml"}, 0},
        {"#EXTM3U x-tvg-url=\"file:///C:/epg.xml,epg.xml,ftp://e/a.xml,http://e/ok.xml\"\n", {"http://e/ok.xml"}, 3},
        {seventeen, {}, 1},
        {"#EXTM3U\n", {}, 0},
        {"A,http://a/a\n", {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        const ChannelListRead read = ReadChannelList(c.list);
        ASSERT_TRUE(read.ok) << read.error;
        if (c.list == seventeen) {
            ASSERT_EQ(read.list.guideAddresses.size(), tvdesk::kMostGuideAddresses);
            EXPECT_EQ(read.list.guideAddresses.back(), "http://e/15.xml");
        } else {
            EXPECT_EQ(read.list.guideAddresses, c.guides);
        }
        EXPECT_EQ(read.list.skipped, c.skipped);
    }
}

TEST(ChannelListTest, AChannelsKeyOutlivesAReorderedOrRenamedList)
{
    const ChannelListRead before = ReadChannelList(
        "#EXTM3U\n#EXTINF:-1 tvg-id=\"c1\" group-title=\"央视\",CCTV-1\nhttp://a/1\n"
        "#EXTINF:-1 group-title=\"央视\",CCTV-2\nhttp://a/2\n");
    const ChannelListRead after = ReadChannelList(
        "#EXTM3U\n#EXTINF:-1 group-title=\"央视\",CCTV-2\nhttp://b/2\n"
        "#EXTINF:-1 tvg-id=\"c1\" group-title=\"央视\",CCTV-1 高清\nhttp://b/1\n");
    ASSERT_TRUE(before.ok && after.ok);
    EXPECT_EQ(before.list.channels[0].key, after.list.channels[1].key);
    EXPECT_EQ(before.list.channels[1].key, after.list.channels[0].key);
    EXPECT_NE(before.list.channels[0].key, before.list.channels[1].key);
}

TEST(ChannelListTest, ReportsTheFirstSkippedLinesByNumberAndCountsThemAll)
{
    std::string list = "A,http://a/a\n";
    for (int i = 0; i < 30; ++i)
        list += "no comma\n";
    const ChannelListRead read = ReadChannelList(list);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.list.skipped, 30u);
    ASSERT_EQ(read.list.firstSkipped.size(), tvdesk::kSkippedLinesKept);
    EXPECT_EQ(read.list.firstSkipped[0].line, 2u);
    EXPECT_EQ(read.list.firstSkipped[0].reason, "a line without a comma");
    EXPECT_EQ(read.list.firstSkipped.back().line, 1 + tvdesk::kSkippedLinesKept);
}

TEST(ChannelListTest, CutsLongNamesAtACharactersEndAndCleansControlCharacters)
{
    std::string name;
    while (name.size() < tvdesk::kMostNameBytes + 10)
        name += "频道";
    const ChannelListRead read = ReadChannelList(name + "\t\x01x,http://a/a\nB\tC,http://a/b\n");
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.list.channels.size(), 2u);
    const std::string &kept = read.list.channels[0].name;
    EXPECT_LE(kept.size(), tvdesk::kMostNameBytes);
    EXPECT_EQ(kept.size() % 3, 0u);  // whole three-byte characters only
    EXPECT_EQ(kept, name.substr(0, kept.size()));
    EXPECT_EQ(read.list.channels[1].name, "B C");
}

TEST(ChannelListTest, RefusesAListOverItsBoundsWithAMessage)
{
    std::string entries;
    for (std::size_t i = 0; i < tvdesk::kMostListEntries; ++i)
        entries += "C" + std::to_string(i) + ",http://h/" + std::to_string(i) + "\n";
    const ChannelListRead most = ReadChannelList(entries);
    ASSERT_TRUE(most.ok) << most.error;
    EXPECT_EQ(most.list.channels.size(), tvdesk::kMostListEntries);

    const ChannelListRead over = ReadChannelList(entries + "X,http://h/x\n");
    EXPECT_FALSE(over.ok);
    EXPECT_EQ(over.error, "the list has more than 100000 entries");
    EXPECT_TRUE(over.list.channels.empty());

    // Alternates on one line count one entry each.
    const ChannelListRead alternates = ReadChannelList(entries.substr(entries.find('\n') + 1) + "Y,http://a#http://b\n");
    EXPECT_FALSE(alternates.ok);

    std::string big(tvdesk::kMostListBytes, 'x');
    const ChannelListRead largest = ReadChannelList(big);
    ASSERT_TRUE(largest.ok) << largest.error;
    EXPECT_EQ(largest.list.skipped, 1u);
    big += 'x';
    const ChannelListRead larger = ReadChannelList(big);
    EXPECT_FALSE(larger.ok);
    EXPECT_EQ(larger.error, "the list is larger than 64 MiB");
}

}  // namespace
