// Small guides read by the rules: times with their offsets, a missing stop,
// the Chinese title, entities and CDATA, matching by id and by name, the
// window of days, the bounds, damage kept up to where it lies, and what is
// refused (entity declarations among it).
#include "programme_guide.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "gzip_bytes.h"
#include "guide_time.h"

namespace {

using tvdesk::ProgrammeGuideRead;
using tvdesk::ReadProgrammeGuideBytes;
using tvdesk::WantedChannel;

// 2027-01-05 12:00 UTC, 20:00 in +0800.
constexpr std::int64_t kNow = 1799150400;

std::string Guide(const std::string &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n<tv>\n" + body + "</tv>\n";
}

// The id and names go in as raw XML. The order of the names is kept, which the case with more
// names than are counted relies on.
std::string Channel(const std::string &id, const std::vector<std::string> &names)
{
    std::string text = "<channel id=\"" + id + "\">";
    for (const std::string &name : names)
        text += "<display-name>" + name + "</display-name>";
    return text + "</channel>\n";
}

// A programme; an empty stop is none.
std::string Programme(const std::string &channel, const std::string &start, const std::string &stop,
                      const std::string &inside)
{
    // The line break puts the next element on a line of its own, and the damage cases count on
    // that for their line numbers. The inside is raw XML, so a case can pass several titles, or a
    // desc and no title.
    return "<programme start=\"" + start + "\"" + (stop.empty() ? "" : " stop=\"" + stop + "\"") + " channel=\"" +
           channel + "\">" + inside + "</programme>\n";
}

// The text goes in unescaped, so that cases can pass references and CDATA sections through here.
// An ampersand meant as itself has to come in one of those forms.
std::string Title(const std::string &title)
{
    return "<title>" + title + "</title>";
}

// Writes the time in its own offset and the offset after it, so that two equal moments with
// different offsets compare as different. For 12:00 UTC and -330 it gives "2027-01-05 06:30
// -0530".
std::string Shown(const tvdesk::GuideTime &time)
{
    char offset[16];
    // The sign is taken off first, since dividing -330 would give -5 and -30 and put a minus into
    // both fields.
    const int minutes = time.offsetMinutes < 0 ? -time.offsetMinutes : time.offsetMinutes;
    std::snprintf(offset, sizeof offset, "%c%02d%02d", time.offsetMinutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return tvdesk::GuideMinuteText(time.utc, time.offsetMinutes) + " " + offset;
}

// Each wanted channel's programmes, "START - STOP TITLE" a line, each time
// in its own offset; "none" for a channel without a match.
std::vector<std::string> Described(const tvdesk::ProgrammeGuide &guide)
{
    std::vector<std::string> described;
    // Goes by the wanted list, not by the guide's channels, so the result has one entry for each
    // wanted channel in that order, and a guide channel matched twice appears twice.
    for (std::size_t index : guide.channelOfWanted) {
        if (index == tvdesk::kNoGuideChannel) {
            described.push_back("none");
            continue;
        }
        std::string text;
        for (const tvdesk::GuideProgramme &programme : guide.channels[index].programmes)
            text += Shown(programme.start) + " - " + Shown(programme.stop) + " " + programme.title + "\n";
        // A matched channel with no programmes gives an empty string here, which stays distinct
        // from "none".
        described.push_back(text);
    }
    return described;
}

// Ends every entry with a line break, so an empty list of notes gives "" and a single note gives
// its text and "\n". The expected notes are written in that form.
std::string Joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

// One guide and what reading it must give: programmes has an entry for each wanted channel in the
// form Described returns, and notes is the text Joined makes of the guide's notes.
struct GuideCase {
    const char *what;
    std::string guide;
    std::vector<WantedChannel> wanted;
    std::vector<std::string> programmes;
    std::string notes;
};

// Matched through its id: many cases have programmes for "c1" and no channel element at all, so
// the name is not what finds them.
const WantedChannel kC1 = {"c1", "Channel One"};

// The window case follows from kNow, 5 January 12:00 UTC: it runs from 4 January 12:00 to 13
// January 12:00, and starts without a stop are looked for from 3 January 12:00. The programme of 4
// January 11:00 has no stop, takes 12:30 from the next start and so reaches into the window. The
// one of 13 January 11:00 takes its stop from the programme at 12:00, which is itself left out
// because it starts at the window's end.
std::vector<GuideCase> RuleCases()
{
    // The first case sorts by moment, not by the clock time written: 23:30 +0800 is 15:30 UTC and
    // comes before 16:30 +0000, and 12:30 -0500 is 17:30 UTC and comes after it. In the matching
    // case an id goes before a name, so "c2" wins over the channel named CCTV-2; an unknown id
    // falls back to the name, "gone" to "cctv 5"; the first of two equal names is taken; and ids
    // are compared with their case, so "CCTV1" finds nothing.
    return {
        {"times keep their offsets (none is UTC), sorted by the moment; one crosses midnight in +0800",
         Guide(Channel("c1", {"One"}) +
               Programme("c1", "20270105163000 +0000", "20270105173000 +0000", Title("B")) +
               Programme("c1", "20270105233000 +0800", "20270106003000 +0800", Title("A")) +
               Programme("c1", "20270105123000 -0500", "20270105130000 -0500", Title("C")) +
               Programme("c1", "20270105180000", "202701051830", Title("D without offsets"))),
         {kC1},
         {"2027-01-05 23:30 +0800 - 2027-01-06 00:30 +0800 A\n"
          "2027-01-05 16:30 +0000 - 2027-01-05 17:30 +0000 B\n"
          "2027-01-05 12:30 -0500 - 2027-01-05 13:00 -0500 C\n"
          "2027-01-05 18:00 +0000 - 2027-01-05 18:30 +0000 D without offsets\n"},
         ""},
        {"a missing stop ends at the next start; the last without one is left out",
         Guide(Programme("c1", "20270105100000 +0800", "", Title("P1")) +
               Programme("c1", "20270105110000 +0800", "20270105120000 +0800", Title("P2")) +
               Programme("c1", "20270105120000 +0800", "", Title("P3"))),
         {kC1},
         {"2027-01-05 10:00 +0800 - 2027-01-05 11:00 +0800 P1\n"
          "2027-01-05 11:00 +0800 - 2027-01-05 12:00 +0800 P2\n"},
         "1 last programmes of their channel without a stop left out\n"},
        {"the Chinese title, else the first; one programme per start, the first",
         Guide(Programme("c1", "20270105100000 +0000", "20270105110000 +0000",
                         "<title lang=\"en\">News</title><title lang=\"zh\">新闻</title>") +
               Programme("c1", "20270105110000 +0000", "20270105120000 +0000",
                         "<title lang=\"en\">Film</title><title lang=\"zh-CN\">电影</title><title lang=\"zh\">影</title>") +
               Programme("c1", "20270105120000 +0000", "20270105130000 +0000",
                         "<title lang=\"en\">Sport</title><title lang=\"ZH_tw\">體育</title>") +
               Programme("c1", "20270105130000 +0000", "20270105140000 +0000",
                         "<title lang=\"en\">Weather</title><title lang=\"fr\">Météo</title><title lang=\"zhx\">x</title>") +
               Programme("c1", "20270105140000 +0000", "20270105150000 +0000", "<desc>no title</desc>") +
               Programme("c1", "20270105140000 +0000", "20270105160000 +0000", Title("the same start"))),
         {kC1},
         {"2027-01-05 10:00 +0000 - 2027-01-05 11:00 +0000 新闻\n"
          "2027-01-05 11:00 +0000 - 2027-01-05 12:00 +0000 电影\n"
          "2027-01-05 12:00 +0000 - 2027-01-05 13:00 +0000 體育\n"
          "2027-01-05 13:00 +0000 - 2027-01-05 14:00 +0000 Weather\n"
          "2027-01-05 14:00 +0000 - 2027-01-05 15:00 +0000 \n"},
         ""},
        {"entities, character references and CDATA as XML has them; control characters as spaces",
         Guide(Programme("c1", "20270105100000 +0000", "20270105110000 +0000",
                         Title("&amp;&lt;&gt;&quot;&apos;&#x4E2D;&#22269;")) +
               Programme("c1", "20270105110000 +0000", "20270105120000 +0000",
                         Title("<![CDATA[a < b & c]]>")) +
               Programme("c1", "20270105120000 +0000", "20270105130000 +0000",
                         Title("x <![CDATA[&amp;]]> y")) +
               Programme("c1", "20270105130000 +0000", "20270105140000 +0000",
                         Title("\n   two\tlines\n  here  \n")) +
               Programme("c1", "20270105140000 +0000", "20270105150000 +0000", Title("a&nbsp;b"))),
         {kC1},
         {"2027-01-05 10:00 +0000 - 2027-01-05 11:00 +0000 &<>\"'中国\n"
          "2027-01-05 11:00 +0000 - 2027-01-05 12:00 +0000 a < b & c\n"
          "2027-01-05 12:00 +0000 - 2027-01-05 13:00 +0000 x &amp; y\n"
          "2027-01-05 13:00 +0000 - 2027-01-05 14:00 +0000 two lines   here\n"
          "2027-01-05 14:00 +0000 - 2027-01-05 15:00 +0000 ab\n"},
         ""},
        {"matching by tvg-id, else by display-name without case, spaces and hyphens",
         Guide(Channel("cctv1", {"CCTV-1 综合"}) + Channel("hunan", {"湖南卫视 "}) +
               Channel("c5", {"CCTV5 体育", "cctv 5"}) + Channel("c2", {"Two"}) + Channel("other2", {"CCTV-2"}) +
               Channel("dup-a", {"Dup"}) + Channel("dup-b", {"DUP"}) +
               Programme("cctv1", "20270105100000 +0000", "20270105110000 +0000", Title("one")) +
               Programme("hunan", "20270105100000 +0000", "20270105110000 +0000", Title("hunan")) +
               Programme("c5", "20270105100000 +0000", "20270105110000 +0000", Title("five")) +
               Programme("c2", "20270105100000 +0000", "20270105110000 +0000", Title("two by id")) +
               Programme("other2", "20270105100000 +0000", "20270105110000 +0000", Title("two by name")) +
               Programme("dup-a", "20270105100000 +0000", "20270105110000 +0000", Title("first dup")) +
               Programme("dup-b", "20270105100000 +0000", "20270105110000 +0000", Title("second dup")) +
               Programme("undeclared", "20270105100000 +0000", "20270105110000 +0000", Title("by id alone"))),
         {{"cctv1", "whatever"}, {"", "湖南卫视"}, {"gone", "CCTV-5"}, {"c2", "CCTV-2"}, {"", "Nowhere"},
          {"", "dup"}, {"undeclared", ""}, {"CCTV1", ""}, {"", "cctv-1 综合"}},
         {"2027-01-05 10:00 +0000 - 2027-01-05 11:00 +0000 one\n",
          "2027-01-05 10:00 +0000 - 2027-01-05 11:00 +0000 hunan\n",
          "2027-01-05 10:00 +0000 - 2027-01-05 11:00 +0000 five\n",
          "2027-01-05 10:00 +0000 - 2027-01-05 11:00 +0000 two by id\n", "none",
          "2027-01-05 10:00 +0000 - 2027-01-05 11:00 +0000 first dup\n",
          "2027-01-05 10:00 +0000 - 2027-01-05 11:00 +0000 by id alone\n", "none",
          "2027-01-05 10:00 +0000 - 2027-01-05 11:00 +0000 one\n"},
         ""},
        {"from one day back to eight days ahead; a missing stop is looked for a day further back",
         Guide(Programme("c1", "20270103110000 +0000", "", Title("too long ago to look for")) +
               Programme("c1", "20270103130000 +0000", "", Title("no stop, ends before the window")) +
               Programme("c1", "20270104100000 +0000", "20270104110000 +0000", Title("ended before")) +
               Programme("c1", "20270104110000 +0000", "", Title("no stop, ends in the window")) +
               Programme("c1", "20270104123000 +0000", "20270104130000 +0000", Title("in the window")) +
               Programme("c1", "20270113110000 +0000", "", Title("ends past the window")) +
               Programme("c1", "20270113140000 +0000", "20270113150000 +0000", Title("past the window")) +
               Programme("c1", "20270113120000 +0000", "20270113130000 +0000", Title("at the window's end"))),
         {kC1},
         {"2027-01-04 11:00 +0000 - 2027-01-04 12:30 +0000 no stop, ends in the window\n"
          "2027-01-04 12:30 +0000 - 2027-01-04 13:00 +0000 in the window\n"
          "2027-01-13 11:00 +0000 - 2027-01-13 12:00 +0000 ends past the window\n"},
         ""},
        {"programmes that cannot be read are skipped and counted",
         Guide(Programme("c1", "2027-01-05 10:00", "20270105110000 +0000", Title("bad start")) +
               Programme("c1", "20270105100000 +0000", "20270105100000 +0000", Title("stops as it starts")) +
               Programme("c1", "20270105100000 +0000", "yesterday", Title("bad stop")) +
               "<programme start=\"20270105100000 +0000\">" + Title("no channel") + "</programme>\n" +
               Programme("c1", "20270105110000 +0000", "20270105120000 +0000", Title("good"))),
         {kC1},
         {"2027-01-05 11:00 +0000 - 2027-01-05 12:00 +0000 good\n"},
         "4 programmes without a channel, a readable start or a stop after their start skipped\n"},
    };
}

TEST(ProgrammeGuideTest, ReadsGuidesByTheRules)
{
    for (const GuideCase &c : RuleCases()) {
        SCOPED_TRACE(c.what);
        // The moment is passed in, so the window of days stays where the cases expect it whatever
        // day the test runs.
        const ProgrammeGuideRead read = ReadProgrammeGuideBytes(c.guide, c.wanted, kNow);
        // An ASSERT leaves the whole test, so the cases after a failing one do not run.
        ASSERT_TRUE(read.ok) << read.error;
        // Joined on both sides makes one text of each. Every entry already ends in a line break,
        // so an empty line parts the channels.
        EXPECT_EQ(Joined(Described(read.guide)), Joined(c.programmes));
        EXPECT_EQ(Joined(read.guide.notes), c.notes);
        EXPECT_EQ(read.guide.damage, "");
        // The same guide gzipped reads the same.
        const ProgrammeGuideRead gzipped = ReadProgrammeGuideBytes(tvdesk_test::GzipOf(c.guide), c.wanted, kNow);
        ASSERT_TRUE(gzipped.ok) << gzipped.error;
        EXPECT_EQ(Described(gzipped.guide), Described(read.guide));
    }
}

TEST(ProgrammeGuideTest, KeepsWhatCameBeforeDamageAndSaysWhere)
{
    const std::string whole = Guide(Programme("c1", "20270105100000 +0000", "20270105110000 +0000", Title("first")) +
                                    Programme("c1", "20270105110000 +0000", "20270105120000 +0000", Title("second")) +
                                    Programme("c1", "20270105120000 +0000", "20270105130000 +0000", Title("third")));
    const std::string first = "2027-01-05 10:00 +0000 - 2027-01-05 11:00 +0000 first\n";
    const std::string cut = whole.substr(0, whole.find("second"));
    std::string mismatched = whole;
    // The start time of the third programme in the searched text singles out the second one's
    // closing tag. The new tag has the same length, so nothing moves, and the column is 88 + 6 for
    // "second" + 2 for "</" = 96.
    mismatched.replace(mismatched.find("</title></programme>\n<programme start=\"20270105120000"), 8, "</titel>");
    const std::string gzip = tvdesk_test::GzipOf(whole);
    // An empty programmes field means that they are not compared, not that there must be none.
    const struct {
        const char *what;
        std::string bytes;
        std::string damage;
        std::string programmes;
    } cases[] = {
        {"cut inside a programme", cut, "line 5, column 88: no element found", first},
        {"a mismatched tag", mismatched, "line 5, column 96: mismatched tag", first},
        {"a cut gzip stream", gzip.substr(0, gzip.size() - 12), "the gzip stream ends early", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ProgrammeGuideRead read = ReadProgrammeGuideBytes(c.bytes, {kC1}, kNow);
        // Damage after the root element has begun is no refusal: ok stays true, and the place is
        // told in damage.
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_EQ(read.guide.damage, c.damage);
        // How much text comes out of a cut gzip stream before its end depends on the inflating, so
        // that case checks the message alone.
        if (!c.programmes.empty()) {
            EXPECT_EQ(Described(read.guide)[0], c.programmes);
        }
    }
}

TEST(ProgrammeGuideTest, RefusesWhatIsNoGuideAndEveryEntityDeclaration)
{
    // Refers to k, the last entity declared below, so reading the title would need the whole nest
    // expanded.
    const std::string body = Programme("c1", "20270105100000 +0000", "20270105110000 +0000", Title("&k;"));
    // Ten levels of ten references each: 10^10 "haha"s if it were expanded.
    std::string laughs = "<!DOCTYPE tv [<!ENTITY a \"haha\">";
    for (char level = 'b'; level <= 'k'; ++level) {
        laughs += std::string("<!ENTITY ") + level + " \"";
        for (int i = 0; i < 10; ++i)
            laughs += std::string("&") + static_cast<char>(level - 1) + ";";
        laughs += "\">";
    }
    laughs += "]>\n<tv>" + body + "</tv>";
    // What fails before a <tv> root is found is refused outright, unlike the damage inside a
    // guide, which keeps what came before. The entity cases are refused for the declaration
    // itself: the external ones must fail with the line of the declaration, not with an error from
    // opening the file or address they name. Column 30 in the encoding case is where the name
    // GB2312 begins.
    const struct {
        const char *what;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"an empty file", "", "not an XMLTV guide (line 1, column 0: no element found)"},
        {"text", "hello", "not an XMLTV guide (line 1, column 0: syntax error)"},
        {"a web page", "<html><body>404</body></html>", "the root element is <html>, not <tv>"},
        {"an encoding expat does not know",
         "<?xml version=\"1.0\" encoding=\"GB2312\"?><tv></tv>",
         "not an XMLTV guide (line 1, column 30: unknown encoding)"},
        {"nested entities (billion laughs)", laughs, "the guide declares an entity (line 1), which is not read"},
        {"an external entity",
         "<!DOCTYPE tv [\n<!ENTITY a SYSTEM \"file:///etc/passwd\">]>\n<tv>" + body + "</tv>",
         "the guide declares an entity (line 2), which is not read"},
        {"a parameter entity",
         "<!DOCTYPE tv [\n\n<!ENTITY % p SYSTEM \"http://127.0.0.1/evil.dtd\"> %p;]>\n<tv>" + body + "</tv>",
         "the guide declares an entity (line 3), which is not read"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ProgrammeGuideRead read = ReadProgrammeGuideBytes(c.bytes, {kC1}, kNow);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.error, c.error);
        // A refusal must not leave a half-filled guide behind for a caller to use.
        EXPECT_TRUE(read.guide.channels.empty());
    }
}

TEST(ProgrammeGuideTest, CutsAtItsBoundsAndSaysSo)
{
    std::string title;
    // Adds two characters of three bytes each until 266 is reached, which makes 270 bytes. As 256
    // is no multiple of 3, a plain cut there would split a character; at most 255 bytes, 85
    // characters, can stay.
    while (title.size() < tvdesk::kMostGuideTextBytes + 10)
        title += "节目";
    std::string many;
    // A minute each from 2027-01-05 00:00, without stops, two past the bound.
    for (int i = 0; i < static_cast<int>(tvdesk::kMostProgrammesPerChannel) + 2; ++i) {
        // The day, hour and minute come from one running count of minutes: 1500 gives 5 + 1 = day
        // 6, 25 % 24 = hour 1 and minute 0.
        char start[32];
        std::snprintf(start, sizeof start, "202701%02d%02d%02d00 +0000", 5 + i / 1440, i / 60 % 24, i % 60);
        many += Programme("c2", start, "", Title(std::to_string(i)));
    }
    std::string names;
    for (int i = 0; i < 20; ++i)
        names += "<display-name>name " + std::to_string(i) + "</display-name>";
    // Puts three bounds into one guide, each on a channel of its own, so that reaching one must
    // not disturb the others. The programme of c3 comes after the overfull c2, and the two last
    // wanted channels can be found only by name.
    const ProgrammeGuideRead read = ReadProgrammeGuideBytes(
        Guide("<channel id=\"c3\">" + names + "</channel>" +
              Programme("c1", "20270105100000 +0000", "20270105110000 +0000", Title(title)) + many +
              Programme("c3", "20270105100000 +0000", "20270105110000 +0000", Title("c3"))),
        {kC1, {"c2", ""}, {"", "name 15"}, {"", "name 16"}}, kNow);
    ASSERT_TRUE(read.ok) << read.error;
    const tvdesk::ProgrammeGuide &guide = read.guide;
    const std::string &kept = guide.channels[guide.channelOfWanted[0]].programmes[0].title;
    EXPECT_LE(kept.size(), tvdesk::kMostGuideTextBytes);
    EXPECT_EQ(kept.size() % 3, 0u);  // whole characters only
    EXPECT_EQ(kept, title.substr(0, kept.size()));
    // The first 4096 of c2 in the guide; the last of them has no stop and
    // no next one kept, and is left out.
    EXPECT_EQ(guide.channels[guide.channelOfWanted[1]].programmes.size(), tvdesk::kMostProgrammesPerChannel - 1);
    EXPECT_NE(guide.channelOfWanted[2], tvdesk::kNoGuideChannel);  // the 16th name counts
    EXPECT_EQ(guide.channelOfWanted[3], tvdesk::kNoGuideChannel);  // the 17th does not
    // Three notes in a fixed order. The one title cut is that of c1, and the names past the
    // sixteenth are passed over without a note.
    EXPECT_EQ(Joined(guide.notes), "2 programmes past the first 4096 of a channel left out\n"
                                   "1 last programmes of their channel without a stop left out\n"
                                   "1 titles or names cut at 256 bytes\n");

    std::string channels;
    // The <= makes one channel more than the bound, enough to stop the reading.
    for (std::size_t i = 0; i <= tvdesk::kMostGuideChannels; ++i)
        channels += "<channel id=\"x" + std::to_string(i) + "\"/>";
    // The programme of c1 stands after the channel that passes the bound. It would match by its id
    // alone, as in the cases above, so finding no match for it shows that the rest was not read.
    const ProgrammeGuideRead over = ReadProgrammeGuideBytes(
        Guide(channels + Programme("c1", "20270105100000 +0000", "20270105110000 +0000", Title("after"))), {kC1},
        kNow);
    // Passing the bound on channels is told in a note, and the read still counts as ok.
    ASSERT_TRUE(over.ok) << over.error;
    EXPECT_EQ(Joined(over.guide.notes), "the guide has more than 100000 channels: the rest was not read\n");
    EXPECT_EQ(over.guide.channelOfWanted[0], tvdesk::kNoGuideChannel);
}

}  // namespace
