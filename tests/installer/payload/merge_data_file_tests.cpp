/*
 * Checks CheckMergeDataFile, and the sentences of MergeCheckMessage, against container images held
 * in memory. The two table-driven tests start from the three-file image of ShippedLikeImage, alter
 * it with the change function of a ContainerCase and compare the outcome, one table for refusals
 * and one for accepted images. SetU32, SetName, FillField, Resize and SetMain only build such
 * functions; the bytes change when a test calls the result on its image. The remaining tests probe
 * single limits: the 32-bit end, the smallest container and the number of records.
 */
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "container_image.h"
#include "merge_data_file.h"

using namespace plugsetup;

namespace {

using Image = std::vector<unsigned char>;

constexpr size_t kTableStart = sizeof(MergeDataFile);

// Three records as the shipped container has them, with small bodies.
Image ShippedLikeImage()
{
    const FileTimes times = {};
    // The header and three records take 264 + 3 * 296 = 1152 bytes, so the bodies begin at 1152,
    // 1162 and 1182 and the image ends at 1212. The cases below rest on this order and these
    // sizes.
    const std::vector<CarriedFile> files = {
        {"QTVNPlayer.ocx", Image(10, 'p'), times},
        {"QTVNUpdateInstall.dll", Image(20, 'u'), times},
        {"Vaso_QTVN.dll", Image(30, 'v'), times},
    };
    Image image;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // an image cannot do.
    EXPECT_TRUE(BuildContainerImage("QTVNPlayer.ocx", files, image));
    return image;
}

// Records count from 0: the sizeLow of record 1 lies at 264 + 296 + 32 = 592.
size_t RecordField(uint32_t record, size_t offset)
{
    return kTableStart + sizeof(FileRecord) * record + offset;
}

std::function<void(Image &)> SetU32(size_t at, uint32_t value)
{
    // Captured by value, because the function runs after the arguments are gone. memcpy makes no
    // demand on the alignment of the offset.
    return [at, value](Image &image) { memcpy(image.data() + at, &value, sizeof value); };
}

std::function<void(Image &)> SetName(uint32_t record, const std::string &name)
{
    return [record, name](Image &image) {
        char *field = reinterpret_cast<char *>(image.data() + RecordField(record, offsetof(FileRecord, fileName)));
        // Clearing the whole field first terminates the new name and leaves no rest of the old one
        // behind it. The name must be shorter than 260 bytes for that to hold.
        memset(field, 0, 260);
        memcpy(field, name.data(), name.size());
    };
}

// Leaves no zero byte in a 260-byte name field, so a search for the terminator has to stop at the
// field's end.
std::function<void(Image &)> FillField(size_t at)
{
    return [at](Image &image) { memset(image.data() + at, 'a', 260); };
}

// Cuts the image or lengthens it with zero bytes, while the counts and sizes declared in it stay
// as they were.
std::function<void(Image &)> Resize(size_t size)
{
    return [size](Image &image) { image.resize(size); };
}

std::function<void(Image &)> SetMain(const std::string &name)
{
    return [name](Image &image) {
        memset(image.data() + offsetof(MergeDataFile, mainFileName), 0, 260);
        memcpy(image.data() + offsetof(MergeDataFile, mainFileName), name.data(), name.size());
    };
}

// An empty `change` leaves the image as built. folderLength is the length of the folder that the
// names are joined to for the path limit. badRecord is the index expected back, 0 where the
// refusal concerns no single record.
struct ContainerCase {
    const char *label;
    std::function<void(Image &)> change;
    size_t folderLength;
    MergeCheck expected;
    uint32_t badRecord;
};

// The 60 is the sum of the bodies in ShippedLikeImage and has to follow them if they change.
const size_t kShippedLength = kTableStart + 3 * sizeof(FileRecord) + 60;
const size_t kSizeLow = offsetof(FileRecord, sizeLow);

TEST(CheckMergeDataFileTest, RefusesHostileContainers)
{
    // 0x20000000 records of 296 bytes are 37 * 2^32, which is 0 in 32 bits, so a 32-bit sum would
    // end the table at 264. A folder of 239 characters and the 21 of QTVNUpdateInstall.dll make
    // 260, one too many. In B1 ED 5C the first two bytes are one character, so the backslash is a
    // real separator. Where an image breaks several rules, the row also fixes which is reported:
    // fileCount 0 gives NoFiles, although surplus bytes follow.
    const ContainerCase cases[] = {
        {"name with a parent path", SetName(1, "..\\x.dll"), 0, MergeCheck::NameNotBare, 1},
        {"name with a slash", SetName(1, "a/b"), 0, MergeCheck::NameNotBare, 1},
        {"name with a drive", SetName(2, "c:x"), 0, MergeCheck::NameNotBare, 2},
        {"name with a backslash after a GBK character", SetName(1, "\xB1\xED\\x.dll"), 0, MergeCheck::NameNotBare, 1},
        {"name \".\"", SetName(0, "."), 0, MergeCheck::NameNotBare, 0},
        {"name \"..\"", SetName(0, ".."), 0, MergeCheck::NameNotBare, 0},
        {"empty name", SetName(2, ""), 0, MergeCheck::NameNotBare, 2},
        {"unterminated name", FillField(RecordField(2, offsetof(FileRecord, fileName))), 0,
         MergeCheck::NameNotTerminated, 2},
        {"unterminated main name", FillField(offsetof(MergeDataFile, mainFileName)), 0,
         MergeCheck::MainNameNotTerminated, 0},
        {"image shorter than the header", Resize(263), 0, MergeCheck::ShorterThanHeader, 0},
        {"fileCount 0", SetU32(0, 0), 0, MergeCheck::NoFiles, 0},
        {"record running past the end", Resize(kTableStart + 2 * sizeof(FileRecord) + 100), 0,
         MergeCheck::TableOutsideImage, 0},
        {"fileCount whose table wraps to 264 in 32 bits", SetU32(0, 0x20000000), 0,
         MergeCheck::TableOutsideImage, 0},
        {"fileCount 0xFFFFFFFF", SetU32(0, 0xFFFFFFFF), 0, MergeCheck::TableOutsideImage, 0},
        {"last body one byte short", Resize(kShippedLength - 1), 0, MergeCheck::BodyOutsideImage, 2},
        {"sizeLow 0xFFFFFFFF", SetU32(RecordField(1, kSizeLow), 0xFFFFFFFF), 0, MergeCheck::BodyOutsideImage, 1},
        {"sizeHigh nonzero", SetU32(RecordField(1, offsetof(FileRecord, sizeHigh)), 1), 0,
         MergeCheck::SizeHighNotZero, 1},
        {"path one past 259 characters", nullptr, 259 - 21 + 1, MergeCheck::PathTooLong, 1},
        {"folder alone longer than a path", nullptr, 300, MergeCheck::PathTooLong, 0},
        {"main name carried by no record", SetMain("Other.ocx"), 0, MergeCheck::MainNameNotCarried, 0},
        {"bytes after the last body", Resize(kShippedLength + 77), 0, MergeCheck::LongerThanDeclared, 0},
        {"one byte after the last body", Resize(kShippedLength + 1), 0, MergeCheck::LongerThanDeclared, 0},
        {"fileCount 0 followed by records", SetU32(0, 0), 0, MergeCheck::NoFiles, 0},
        {"two records of one name", SetName(2, "QTVNPlayer.ocx"), 0, MergeCheck::DuplicateName, 2},
        {"two records of one name in other letter cases", SetName(2, "qtvnPLAYER.OCX"), 0,
         MergeCheck::DuplicateName, 2},
        {"a zero-size record, reported after every other check",
         [](Image &image) {
             // The 20 bytes of record 1 go from the table and from the image, 1212 - 20 = 1192, so
             // the declared and the real length still agree. Without the resize the surplus would
             // be reported instead.
             SetU32(RecordField(1, kSizeLow), 0)(image);
             image.resize(kShippedLength - 20);
         },
         0, MergeCheck::EmptyFile, 1},
        {"a name with a control character", SetName(1, "a\x1b[2J.dll"), 0, MergeCheck::NameForbiddenCharacter, 1},
        {"a name ending in a dot", SetName(1, "Vaso_QTVN.dll."), 0, MergeCheck::NameTrailingDotOrBlank, 1},
        {"a device name", SetName(2, "nul.dll"), 0, MergeCheck::NameReservedDevice, 2},
        {"a lead byte ending the name", SetName(1, "x.dll\x81"), 0, MergeCheck::NameBrokenCharacter, 1},
    };
    for (const ContainerCase &c : cases) {
        SCOPED_TRACE(c.label);
        Image image = ShippedLikeImage();
        if (c.change)
            c.change(image);
        // No row expects 99, so the check has to write the index itself, even where it is 0.
        uint32_t badRecord = 99;
        EXPECT_EQ(CheckMergeDataFile(image.data(), image.size(), c.folderLength, &badRecord), c.expected);
        EXPECT_EQ(badRecord, c.badRecord);
    }
}

TEST(CheckMergeDataFileTest, AcceptsWhatTheFormatAllows)
{
    // A folder of 238 characters and a name of 21 make exactly 259. The name "..a b.dll" is
    // neither "." nor ".." as a whole and ends in no dot or blank. In 81 5C the second byte
    // belongs to the character and is no backslash.
    const ContainerCase cases[] = {
        {"the shipped layout", nullptr, 0, MergeCheck::Ok, 0},
        {"empty main name", SetMain(""), 0, MergeCheck::Ok, 0},
        {"main name in other letter cases", SetMain("qtvnplayer.OCX"), 0, MergeCheck::Ok, 0},
        {"main name in full-width letters of the other case",
         [](Image &image) {
             // These two-byte characters differ only in letter case, so folding the ASCII letters
             // alone would not match the main name to its record.
             SetName(0, "\xA3\xC1.ocx")(image); // full-width capital A
             SetMain("\xA3\xE1.ocx")(image);    // full-width small a
         },
         0, MergeCheck::Ok, 0},
        {"longest name fitting the folder exactly", nullptr, 259 - 21, MergeCheck::Ok, 0},
        {"name with dots and blanks", SetName(1, "..a b.dll"), 0, MergeCheck::Ok, 0},
        {"a GBK name whose trail byte is 0x5C", SetName(1, "\x81\x5C.dll"), 0, MergeCheck::Ok, 0},
        {"names that differ in a trail byte's letter case",
         [](Image &image) {
             // Alone, 0x41 and 0x61 are A and a, but here they are the second bytes of two
             // different characters. Folding byte by byte would take the names for duplicates.
             SetName(1, "\x81\x41.dll")(image);
             SetName(2, "\x81\x61.dll")(image);
         },
         0, MergeCheck::Ok, 0},
    };
    for (const ContainerCase &c : cases) {
        SCOPED_TRACE(c.label);
        Image image = ShippedLikeImage();
        if (c.change)
            c.change(image);
        // The index is optional: null is passed for it here.
        EXPECT_EQ(CheckMergeDataFile(image.data(), image.size(), c.folderLength, nullptr), c.expected);
    }
}

// The reader takes the image's length in 32 bits, so the layout must end
// within them whatever length the caller gives. Only the header and the
// table are read, so a short buffer stands in for a long image.
TEST(CheckMergeDataFileTest, TheLayoutEndsWithinThirtyTwoBits)
{
    Image image = ShippedLikeImage();
    const uint64_t bodiesBefore = kTableStart + 3 * sizeof(FileRecord) + 10 + 20;
    // The first two bodies end at 1152 + 30 = 1182. The third gets all that is left up to
    // kLongestImage, so the layout ends exactly there.
    SetU32(RecordField(2, kSizeLow), static_cast<uint32_t>(kLongestImage - bodiesBefore))(image);
    EXPECT_EQ(CheckMergeDataFile(image.data(), kLongestImage, 0, nullptr), MergeCheck::Ok);
    if (sizeof(size_t) > 4) {
        // Body and claimed length both grow by one, so the body still lies within the length given
        // and only the limit can refuse it. The case is skipped where size_t has 32 bits, as the
        // longer length is cast to it.
        SetU32(RecordField(2, kSizeLow), static_cast<uint32_t>(kLongestImage - bodiesBefore + 1))(image);
        uint32_t badRecord = 0;
        EXPECT_EQ(CheckMergeDataFile(image.data(), static_cast<size_t>(kLongestImage + 1), 0, &badRecord),
                  MergeCheck::BodyOutsideImage);
        EXPECT_EQ(badRecord, 2u);
    }
}

TEST(CheckMergeDataFileTest, OneRecordOfOneByte)
{
    // One record and one body byte make 264 + 296 + 1 = 561 bytes; at 560 the only body is cut
    // off.
    Image image;
    ASSERT_TRUE(BuildContainerImage("a.ocx", {{"a.ocx", Image(1, 'x'), {}}}, image));
    EXPECT_EQ(image.size(), kTableStart + sizeof(FileRecord) + 1);
    EXPECT_EQ(CheckMergeDataFile(image.data(), image.size(), 0, nullptr), MergeCheck::Ok);
    EXPECT_EQ(CheckMergeDataFile(image.data(), image.size() - 1, 0, nullptr), MergeCheck::BodyOutsideImage);
}

// One-byte files under names of their own: only the number of records can
// be wrong with them.
Image RecordsOfOneByte(uint32_t count)
{
    std::vector<CarriedFile> files;
    for (uint32_t i = 0; i < count; ++i)
        files.push_back({"f" + std::to_string(i), Image(1, 'x'), {}});
    Image image;
    // An empty main name is allowed, so no record has to carry it.
    EXPECT_TRUE(BuildContainerImage("", files, image));
    return image;
}

TEST(CheckMergeDataFileTest, AtMost4096Records)
{
    // The pair pins the limit from both sides: kMostRecords passes, and one more is refused
    // although its table and bodies are complete.
    const Image most = RecordsOfOneByte(kMostRecords);
    EXPECT_EQ(CheckMergeDataFile(most.data(), most.size(), 0, nullptr), MergeCheck::Ok);
    const Image tooMany = RecordsOfOneByte(kMostRecords + 1);
    EXPECT_EQ(CheckMergeDataFile(tooMany.data(), tooMany.size(), 0, nullptr), MergeCheck::TooManyFiles);
}

TEST(MergeCheckMessageTest, EveryOutcomeHasItsOwnSentence)
{
    std::vector<std::string> seen;
    // The walk ends at kLastMergeCheck, so an outcome added behind it goes untested until that
    // constant moves.
    for (int value = 0; value <= static_cast<int>(kLastMergeCheck); ++value) {
        const std::string text = MergeCheckMessage(static_cast<MergeCheck>(value));
        SCOPED_TRACE(text);
        EXPECT_EQ(text.back(), '.');
        EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0);
        seen.push_back(text);
    }
}

} // namespace
