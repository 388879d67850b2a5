// A gzipped answer unpacked whole, or refused: damaged, cut off, with bytes
// after its end, or over the bound.
#include <gtest/gtest.h>

#include "gzip_body.h"
#include "gzip_test_bytes.h"

namespace {

using namespace tvdesk;

// Packs one list of 100009 bytes, then runs InflateGzip on that answer and on altered copies of
// it. A case without an error must give back the list byte for byte; the others must fail with
// exactly the message named.
TEST(InflateGzip, GivesTheWholeBodyOrRefusesWhatIsNotOneWholeMember)
{
    const std::string list = "#EXTM3U\n" + std::string(100000, 'x') + "\n";
    const std::string packed = Gzipped(list);
    ASSERT_FALSE(packed.empty());
    std::string damaged = packed;
    // The last eight bytes are the CRC-32 and then the length, so size - 6 is the third CRC byte;
    // the compressed data stays intact.
    damaged[packed.size() - 6] ^= 0x55;  // the trailer's CRC-32
    struct Case {
        const char *what;
        std::string bytes;
        std::size_t most;
        const char *error;  // nullptr: unpacked to `list`
    };
    // Cutting ten bytes takes the eight-byte trailer and two bytes before it.
    const Case cases[] = {
        {"whole", packed, list.size(), nullptr},
        {"cut off", packed.substr(0, packed.size() - 10), list.size(), "the compressed list breaks off"},
        {"empty", "", list.size(), "the compressed list breaks off"},
        {"damaged", damaged, list.size(), "the compressed list is damaged"},
        {"not gzip", list, list.size(), "the compressed list is damaged"},
        {"bytes after it", packed + "junk", list.size(), "bytes follow the compressed list"},
        {"one byte over the bound", packed, list.size() - 1, "the list is over 64 MiB"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const InflatedBody body = InflateGzip(c.bytes, c.most);
        if (!c.error) {
            ASSERT_TRUE(body.ok) << body.error;
            EXPECT_EQ(body.bytes, list);
        } else {
            EXPECT_FALSE(body.ok);
            EXPECT_EQ(body.error, c.error);
        }
    }
}

}  // namespace
