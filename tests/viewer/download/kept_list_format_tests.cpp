// The kept copy read back untrusted: only a whole, unchanged copy is one.
#include <gtest/gtest.h>

#include "kept_list_format.h"

namespace {

using namespace tvdesk;

// Encodes one kept list, checks that all its fields come back, then damages the encoded text and
// expects DecodeKeptList to give no value. Replaced makes most of the damage: it changes the first
// occurrence only, and returns "(not found)" when there is none.
std::string Replaced(std::string text, const std::string &what, const std::string &with)
{
    const std::size_t at = text.find(what);
    return at == std::string::npos ? std::string("(not found)") : text.replace(at, what.size(), with);
}

TEST(KeptListFormat, ReadsBackWhatItWroteAndNothingElse)
{
    // The list itself ends in an empty line, so a blank line within the list must not be taken for
    // the end of the head.
    const KeptList kept{"https://lists.example/电视.m3u?k=1", 1800000000, "#EXTM3U\n#EXTINF:-1,A\nhttp://a/1\n\n"};
    const std::string file = EncodeKeptList(kept);
    const std::optional<KeptList> read = DecodeKeptList(file);
    // The lines below dereference the optional, so the test has to end here if it is empty.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->address, kept.address);
    EXPECT_EQ(read->downloadedAt, kept.downloadedAt);
    EXPECT_EQ(read->bytes, kept.bytes);

    std::string flipped = file;
    // The file keeps its length, so a check of the length alone would not notice this change.
    flipped[file.size() - 5] ^= 1;
    const struct Case {
        const char *what;
        std::string file;
    } damaged[] = {
        {"empty", ""},
        {"another tag", Replaced(file, "tvdesk kept list 1", "tvdesk kept list 2")},
        {"a byte of the list changed", flipped},
        {"cut", file.substr(0, file.size() - 1)},
        {"a byte more", file + "x"},
        {"the head only", file.substr(0, file.find("\n\n") + 2)},
        {"a field missing", Replaced(file, "downloaded 1800000000\n", "")},
        {"fields in another order", Replaced(Replaced(file, "address ", "addrXss "), "downloaded ", "address ")},
        {"a time that is no number", Replaced(file, "downloaded 1800000000", "downloaded 18e8")},
        {"a negative time", Replaced(file, "downloaded 1800000000", "downloaded -1")},
        {"a length over the bound", Replaced(file, "bytes 38", "bytes 99999999999")},
        {"a control character in the address", Replaced(file, "?k=1", "?k=\x01")},
        {"a checksum of another length", Replaced(file, "crc32 ", "crc32 0")},
    };
    for (const Case &c : damaged) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(DecodeKeptList(c.file).has_value());
    }
}

}  // namespace
