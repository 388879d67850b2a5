// The guide's bytes as XML text: plain bytes as they are, gzip (told by its
// magic, however the source splits it) inflated, several members in turn;
// a damaged or cut gzip stream and a failing source said, and the bound
// kept to the byte.
#include "guide_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gzip_bytes.h"

namespace {

using tvdesk::GuideInputEnd;
using tvdesk_test::GzipOf;

// Feeds bytes through a source with a chosen read size and point of failure, and gathers what
// ForEachXmlChunk hands on. Piped holds both the final result and the text received before it, so
// a test can check how the reading ended and what had already come through. LongText gives the
// input, long enough to need many reads at the smaller steps.
struct Piped {
    tvdesk::GuideInputResult result;
    std::string xml;
};

// The bytes through a source that gives at most `step` bytes a call, then
// fails when `failAt` is reached.
Piped Pipe(const std::string &bytes, std::size_t step, std::uint64_t mostBytes = 1u << 30,
           std::size_t failAt = std::string::npos)
{
    std::size_t at = 0;
    // The source keeps its place in `at` between calls. It returns the count given, 0 at the end
    // and -1 for a failure.
    const tvdesk::GuideByteSource source = [&](char *buffer, std::size_t size) -> std::ptrdiff_t {
        if (at >= failAt)
            return -1;
        // failAt is looked at only when a call begins and does not shorten a read, so the failure
        // falls exactly on it only when the reads add up to it: with 100 a read, 5000 comes after
        // fifty.
        const std::size_t count = std::min({size, step, bytes.size() - at});
        if (count > 0)
            std::memcpy(buffer, bytes.data() + at, count);
        at += count;
        return static_cast<std::ptrdiff_t>(count);
    };
    Piped piped;
    // The chunk is copied at once, and true asks for more.
    piped.result = tvdesk::ForEachXmlChunk(source, mostBytes, [&](const char *xml, std::size_t size) {
        piped.xml.append(xml, size);
        return true;
    });
    return piped;
}

// The numbers differ in each element, so the text does not shrink to a few bytes when gzipped. It
// comes to 428899 bytes.
std::string LongText()
{
    std::string text = "<tv>";
    for (int i = 0; i < 20000; ++i)
        text += "<programme n=\"" + std::to_string(i) + "\"/>";
    return text + "</tv>";
}

TEST(GuideInputTest, PlainAndGzippedBytesGiveTheSameTextHoweverSplit)
{
    const std::string text = LongText();
    const std::string gzip = GzipOf(text);
    const struct {
        const char *what;
        std::string bytes;
        std::string xml;
    } cases[] = {
        {"plain", text, text},
        {"gzip", gzip, text},
        {"two gzip members", gzip + GzipOf("<more/>"), text + "<more/>"},
        {"one byte that looks like gzip's first", "\x1f", "\x1f"},
        {"empty", "", ""},
    };
    for (const auto &c : cases) {
        // One byte a read splits gzip's two-byte magic between calls; 1 << 20 is more than any of
        // these inputs, so there only the reader's buffer limits a read.
        for (std::size_t step : {std::size_t(1), std::size_t(7), std::size_t(1) << 20}) {
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(step) + " bytes a read");
            const Piped piped = Pipe(c.bytes, step);
            EXPECT_EQ(piped.result.end, GuideInputEnd::Whole) << piped.result.failure;
            EXPECT_EQ(piped.xml, c.xml);
        }
    }
}

TEST(GuideInputTest, SaysWhenTheGzipStreamIsDamagedCutOrTheSourceFails)
{
    const std::string text = LongText();
    const std::string gzip = GzipOf(text);
    std::string damaged = gzip;
    // The damage starts well past the magic, so the bytes are still taken for gzip and fail while
    // being inflated.
    for (std::size_t i = 100; i < 200; ++i)
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    const struct {
        const char *what;
        std::string bytes;
        std::size_t failAt;
        const char *failure;
    } cases[] = {
        {"damaged", damaged, std::string::npos, "the gzip stream is damaged"},
        {"cut short", gzip.substr(0, gzip.size() / 2), std::string::npos, "the gzip stream ends early"},
        {"bytes after the stream that are no member", gzip + "garbage!", std::string::npos,
         "the gzip stream is damaged"},
        {"a plain source failing", text, 5000, "the file could not be read to its end"},
        {"a gzip source failing", gzip, 300, "the file could not be read to its end"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Piped piped = Pipe(c.bytes, 100, 1u << 30, c.failAt);
        EXPECT_EQ(piped.result.end, GuideInputEnd::Failed);
        EXPECT_EQ(piped.result.failure, c.failure);
        // Only the cut and the failing sources are held to a true beginning of the text. Damaged
        // data may inflate to wrong text before zlib notices, and that input is exactly as long as
        // damaged, so the size test leaves it out.
        if (c.failAt != std::string::npos || c.bytes.size() < damaged.size()) {
            EXPECT_EQ(piped.xml, text.substr(0, piped.xml.size()));  // what came before is handed on
        }
    }
}

TEST(GuideInputTest, HandsOnNoMoreThanTheBound)
{
    const std::string text = LongText();
    for (const std::string &bytes : {text, GzipOf(text)}) {
        // The bound counts the text handed on: the gzipped input is held to the same 10000 bytes
        // of XML as the plain one.
        const Piped over = Pipe(bytes, 4096, 10000);
        EXPECT_EQ(over.result.end, GuideInputEnd::OverBound);
        EXPECT_EQ(over.xml, text.substr(0, 10000));
        // A text of exactly the bound is whole, not over it.
        const Piped exact = Pipe(bytes, 4096, text.size());
        EXPECT_EQ(exact.result.end, GuideInputEnd::Whole);
        EXPECT_EQ(exact.xml, text);
    }
    // Compressed bytes count too: endless empty members end at the bound.
    std::string empties;
    // Each member takes at least 18 bytes for header and trailer, so a thousand pass 5000 bytes
    // without giving any text.
    for (int i = 0; i < 1000; ++i)
        empties += GzipOf("");
    EXPECT_EQ(Pipe(empties, 4096, 5000).result.end, GuideInputEnd::OverBound);
}

TEST(GuideInputTest, StopsWhenTheReceiverAsks)
{
    for (const std::string &bytes : {LongText(), GzipOf(LongText())}) {
        std::size_t at = 0;
        const tvdesk::GuideByteSource source = [&](char *buffer, std::size_t size) -> std::ptrdiff_t {
            const std::size_t count = std::min(size, bytes.size() - at);
            std::memcpy(buffer, bytes.data() + at, count);
            at += count;
            return static_cast<std::ptrdiff_t>(count);
        };
        int calls = 0;
        // The receiver returns true on its first call and false on its second; a count of 2 shows
        // that no chunk follows the refusal.
        const tvdesk::GuideInputResult result =
            tvdesk::ForEachXmlChunk(source, 1u << 30, [&](const char *, std::size_t) { return ++calls < 2; });
        EXPECT_EQ(result.end, GuideInputEnd::Stopped);
        EXPECT_EQ(calls, 2);
    }
}

}  // namespace
