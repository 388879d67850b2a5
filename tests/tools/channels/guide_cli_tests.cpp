// tvdesk-channels guide: now and next of a channel in a plain or gzipped
// guide at a moment, shown in the moment's offset; what it says about
// damage and a channel it lacks; its exit codes for usage, a malformed
// moment, unreadable files and refused guides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channels_cli_fixture.h"
#include "gzip_bytes.h"

namespace {

// The second programme has no stop, so its end is taken from the start of the next one, 00:30. The
// first has its English title before the Chinese one, and the cases expect the Chinese, with &amp;
// read as &. The damage test expects a line and column inside this text, so a change to the layout
// up to the second title moves them.
const char kGuide[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<tv>\n"
    "<channel id=\"cctv1\"><display-name>CCTV-1 综合</display-name></channel>\n"
    "<programme start=\"20270105220000 +0800\" stop=\"20270105233000 +0800\" channel=\"cctv1\">"
    "<title lang=\"en\">Film</title><title lang=\"zh\">电影 &amp; 故事</title></programme>\n"
    "<programme start=\"20270105233000 +0800\" channel=\"cctv1\"><title>晚间新闻</title></programme>\n"
    "<programme start=\"20270106003000 +0800\" stop=\"20270106010000 +0800\" channel=\"cctv1\">"
    "<title>午夜剧场</title></programme>\n"
    "</tv>\n";

TEST_F(ChannelsCliTest, GuidePrintsNowAndNextInTheMomentsOffset)
{
    const std::string plain = File("guide.xml", kGuide);
    const std::string gzipped = File("guide.xml.gz", tvdesk_test::GzipOf(kGuide));
    struct Case {
        const char *id;
        const char *moment;
        const char *printed;
    };
    // Times print in the offset of the moment asked for, not the guide's: 11:45 -0430 is 16:15
    // UTC, or 00:15 +0800 on the 6th, so the late news is on and its 23:30 +0800 start prints as
    // 11:00. Before the first programme there is only a next row, during the last only a now row,
    // and after it nothing, still with exit code 0. The last case finds the channel by its display
    // name in lower case.
    const Case cases[] = {
        {"cctv1", "2027-01-05 23:00:00 +0800",
         "now\t2027-01-05 22:00\t2027-01-05 23:30\t电影 & 故事\nnext\t2027-01-05 23:30\t2027-01-06 00:30\t晚间新闻\n"},
        // The same moment in UTC: the times cross back over midnight.
        {"cctv1", "2027-01-05 15:00:00 +0000",
         "now\t2027-01-05 14:00\t2027-01-05 15:30\t电影 & 故事\nnext\t2027-01-05 15:30\t2027-01-05 16:30\t晚间新闻\n"},
        {"cctv1", "2027-01-05 11:45:00 -0430",
         "now\t2027-01-05 11:00\t2027-01-05 12:00\t晚间新闻\nnext\t2027-01-05 12:00\t2027-01-05 12:30\t午夜剧场\n"},
        {"cctv1", "2027-01-05 21:00:00 +0800", "next\t2027-01-05 22:00\t2027-01-05 23:30\t电影 & 故事\n"},
        {"cctv1", "2027-01-06 00:45:00 +0800", "now\t2027-01-06 00:30\t2027-01-06 01:00\t午夜剧场\n"},
        {"cctv1", "2027-01-06 02:00:00 +0800", ""},
        {"cctv-1 综合", "2027-01-05 23:00:00 +0800",  // by name
         "now\t2027-01-05 22:00\t2027-01-05 23:30\t电影 & 故事\nnext\t2027-01-05 23:30\t2027-01-06 00:30\t晚间新闻\n"},
    };
    for (const std::string &file : {plain, gzipped}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(file + " " + c.moment);
            EXPECT_EQ(Run({"guide", file, c.id, c.moment}), 0);
            EXPECT_EQ(out_.str(), c.printed);
            EXPECT_EQ(err_.str(), "");
        }
    }
}

TEST_F(ChannelsCliTest, GuideSaysWhatIsDamagedAndWhatIsMissing)
{
    const std::string guide = kGuide;
    const std::string cut = File("cut.xml", guide.substr(0, guide.find("晚间新闻")));
    EXPECT_EQ(Run({"guide", cut, "cctv1", "2027-01-05 23:00:00 +0800"}), 0);
    EXPECT_EQ(out_.str(), "now\t2027-01-05 22:00\t2027-01-05 23:30\t电影 & 故事\n");
    EXPECT_EQ(err_.str(), "tvdesk-channels: " + cut +
                              ": damaged at line 5, column 63: no element found; what came before is read\n");

    const std::string plain = File("guide.xml", kGuide);
    // A channel the guide lacks is told on standard error only and is no failure: the exit code
    // stays 0.
    EXPECT_EQ(Run({"guide", plain, "cctv2", "2027-01-05 23:00:00 +0800"}), 0);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), "tvdesk-channels: " + plain + " has no channel cctv2\n");
}

TEST_F(ChannelsCliTest, GuideEndsWithOneForWhatItCannotReadOrRefusesAndTwoForUsage)
{
    const std::string plain = File("guide.xml", kGuide);
    const std::string page = File("page.html", "<html><body>Not found</body></html>");
    // The entity is declared but never used and the root is <tv>, so the declaration alone is
    // enough for the refusal.
    const std::string entities = File("entities.xml", "<!DOCTYPE tv [<!ENTITY a \"b\">]><tv/>");
    const std::string moment = "2027-01-05 23:00:00 +0800";
    const std::string badMoment = "the moment must read YYYY-MM-DD HH:MM:SS +HHMM (or -HHMM)";
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    // The guide in the rows with a bad moment is readable, so their 2 comes from the moment alone.
    // They lack seconds or an offset, put a T for the space, name 29 February in 2027, which is no
    // leap year, use hour 24, an offset of 15 hours, or a colon in the offset.
    const Case cases[] = {
        {{"guide", (folder_ / "missing.xml").string(), "cctv1", moment}, 1,
         "cannot read " + (folder_ / "missing.xml").string()},
        {{"guide", folder_.string(), "cctv1", moment}, 1, "cannot read " + folder_.string()},
        {{"guide", page, "cctv1", moment}, 1, page + ": the root element is <html>, not <tv>"},
        {{"guide", entities, "cctv1", moment}, 1, entities + ": the guide declares an entity (line 1), which is not read"},
        {{"guide", plain, "cctv1", "2027-01-05 23:00 +0800"}, 2, badMoment},
        {{"guide", plain, "cctv1", "2027-01-05 23:00:00"}, 2, badMoment},
        {{"guide", plain, "cctv1", "2027-01-05T23:00:00 +0800"}, 2, badMoment},
        {{"guide", plain, "cctv1", "2027-02-29 23:00:00 +0800"}, 2, badMoment},
        {{"guide", plain, "cctv1", "2027-01-05 24:00:00 +0800"}, 2, badMoment},
        {{"guide", plain, "cctv1", "2027-01-05 23:00:00 +1500"}, 2, badMoment},
        {{"guide", plain, "cctv1", "2027-01-05 23:00:00 +08:00"}, 2, badMoment},
        {{"guide", plain, "cctv1"}, 2, "usage: tvdesk-channels list FILE"},
        {{"guide", plain, "cctv1", moment, "extra"}, 2, "usage: tvdesk-channels list FILE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Run(c.args), c.code);
        // The expected text is only a part of what is printed, so it is searched for and not
        // compared whole.
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
        EXPECT_EQ(out_.str(), "");
    }
}

}  // namespace
