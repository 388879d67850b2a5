/*
 * Feeds container images to a MergeStream in pieces and checks when it refuses, for which reason,
 * and when it knows the declared length. Feed drives most of this: it calls FeedMergeStream until
 * the image ends or a piece is refused, and the tests then read refusal, badRecord and
 * declaredLength from the stream. The stream keeps its state between calls, so every image gets a
 * new one. Some tests also run CheckMergeDataFile on the same image, to set the verdict on the
 * whole beside that of the stream.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "container_image.h"
#include "forged_payloads.h"
#include "merge_data_file.h"
#include "merge_stream.h"

using namespace plugsetup;

namespace {

using Image = std::vector<unsigned char>;

Image ThreeFiles()
{
    // Header and table take 264 + 3 * 296 = 1152 bytes and the bodies 740, so the image has 1892.
    Image image;
    EXPECT_TRUE(BuildContainerImage("a.ocx", {{"a.ocx", Image(10, 'a'), {}}, {"b.dll", Image(700, 'b'), {}},
                                              {"c.dll", Image(30, 'c'), {}}},
                                    image));
    return image;
}

// Feeds the image in pieces of `piece` bytes; the number of bytes taken
// before the refusal, or the whole size.
size_t Feed(MergeStream &stream, const Image &image, size_t piece)
{
    for (size_t at = 0; at < image.size(); at += piece) {
        // The refused piece counts in full, so only pieces of one byte give the exact place. A
        // refusal in the last piece returns the same number as an image taken whole; callers have
        // to look at stream.refusal as well.
        if (!FeedMergeStream(stream, image.data() + at, std::min(piece, image.size() - at)))
            return std::min(at + piece, image.size());
    }
    return image.size();
}

TEST(MergeStreamTest, AValidImageInAnyPiecesDeclaresItsOwnLength)
{
    const Image image = ThreeFiles();
    // 263 stops one byte short of the header's end and 264 right on it. 296 is the size of a
    // record, but as the table starts at 264, each record is split over two pieces. 4096 takes all
    // 1892 bytes at once.
    for (size_t piece : {size_t{1}, size_t{3}, size_t{263}, size_t{264}, size_t{296}, size_t{4096}, image.size()}) {
        SCOPED_TRACE(piece);
        MergeStream stream;
        EXPECT_EQ(Feed(stream, image, piece), image.size());
        EXPECT_EQ(stream.refusal, MergeCheck::Ok);
        EXPECT_TRUE(MergeStreamKnowsLength(stream));
        EXPECT_EQ(stream.declaredLength, image.size());
    }
}

TEST(MergeStreamTest, LengthIsKnownOnlyOnceTheTableHasPassed)
{
    const Image image = ThreeFiles();
    const size_t tableEnd = sizeof(MergeDataFile) + 3 * sizeof(FileRecord);
    MergeStream stream;
    // 1151 bytes leave the last record one byte short. The next byte completes the table, and the
    // length is known before any body has come.
    ASSERT_TRUE(FeedMergeStream(stream, image.data(), tableEnd - 1));
    EXPECT_FALSE(MergeStreamKnowsLength(stream));
    ASSERT_TRUE(FeedMergeStream(stream, image.data() + tableEnd - 1, 1));
    EXPECT_TRUE(MergeStreamKnowsLength(stream));
    EXPECT_EQ(stream.declaredLength, image.size());
}

struct StreamCase {
    const char *label;
    // A plain function pointer, so a row can use only lambdas without captures.
    void (*change)(Image &image);
    MergeCheck refusal;
    uint32_t badRecord;
    size_t refusedAfter; // bytes fed one at a time until the refusal
};

void SetU32(Image &image, size_t at, uint32_t value)
{
    memcpy(image.data() + at, &value, sizeof value);
}

size_t Field(uint32_t record, size_t offset)
{
    return sizeof(MergeDataFile) + sizeof(FileRecord) * record + offset;
}

TEST(MergeStreamTest, RefusesAsSoonAsTheBytesSeenSettleIt)
{
    const size_t length = ThreeFiles().size();
    // A fault in the header shows at byte 264, one in a record at that record's end: record 1 is
    // refused after 264 + 2 * 296 = 856 bytes. 0x00E00000 records of 296 bytes are 4345298944
    // bytes, past 2^32, and this is reported ahead of the record limit. AUX is copied with its
    // terminator, which cuts off what remains of c.dll.
    const StreamCase cases[] = {
        {"one byte past the declared end", [](Image &image) { image.push_back(0); }, MergeCheck::LongerThanDeclared,
         0, length + 1},
        {"a header without files, then more", [](Image &image) { SetU32(image, 0, 0); },
         MergeCheck::LongerThanDeclared, 0, sizeof(MergeDataFile) + 1},
        {"a table ending past 32 bits", [](Image &image) { SetU32(image, 0, 0x00E00000); },
         MergeCheck::TableOutsideImage, 0, sizeof(MergeDataFile)},
        {"a header declaring one record more than a container carries",
         [](Image &image) { SetU32(image, 0, kMostRecords + 1); }, MergeCheck::TooManyFiles, 0,
         sizeof(MergeDataFile)},
        {"an unterminated main name", [](Image &image) { memset(image.data() + 4, 'm', 260); },
         MergeCheck::MainNameNotTerminated, 0, sizeof(MergeDataFile)},
        {"an empty name in the second record",
         [](Image &image) { memset(image.data() + Field(1, offsetof(FileRecord, fileName)), 0, 260); },
         MergeCheck::NameNotBare, 1, Field(2, 0)},
        {"a device name in the third record",
         [](Image &image) { memcpy(image.data() + Field(2, offsetof(FileRecord, fileName)), "AUX", 4); },
         MergeCheck::NameReservedDevice, 2, Field(3, 0)},
        {"bodies adding up past 32 bits",
         [](Image &image) {
             // The first body alone still fits; the second brings the sum to 2^32, so the refusal
             // falls on record 1.
             SetU32(image, Field(0, offsetof(FileRecord, sizeLow)), 0x80000000);
             SetU32(image, Field(1, offsetof(FileRecord, sizeLow)), 0x80000000);
         },
         MergeCheck::BodyOutsideImage, 1, Field(2, 0)},
    };
    for (const StreamCase &c : cases) {
        SCOPED_TRACE(c.label);
        Image image = ThreeFiles();
        c.change(image);
        MergeStream stream;
        EXPECT_EQ(Feed(stream, image, 1), c.refusedAfter);
        EXPECT_EQ(stream.refusal, c.refusal);
        EXPECT_EQ(stream.badRecord, c.badRecord);
        EXPECT_FALSE(FeedMergeStream(stream, image.data(), 1)) << "a refusal is final";
        // Only the refusal has to agree, not its reason: for a count of 0 with bytes behind it the
        // stream says LongerThanDeclared, the whole check NoFiles.
        EXPECT_NE(CheckMergeDataFile(image.data(), image.size(), 0, nullptr), MergeCheck::Ok);
    }
}

// What the installer reports itself is left to the whole check: a header
// without files and an empty record.
TEST(MergeStreamTest, LeavesNoFilesAndEmptyRecordsToTheWholeCheck)
{
    // 264 zero bytes declare no files and an empty main name, and nothing follows that could
    // exceed the declared length.
    Image noFiles(sizeof(MergeDataFile), 0);
    MergeStream first;
    EXPECT_EQ(Feed(first, noFiles, 7), noFiles.size());
    EXPECT_EQ(first.refusal, MergeCheck::Ok);

    Image empty;
    ASSERT_TRUE(ForgeImage("zerosize", empty));
    MergeStream second;
    EXPECT_EQ(Feed(second, empty, 4096), empty.size());
    EXPECT_EQ(second.refusal, MergeCheck::Ok);
    EXPECT_EQ(CheckMergeDataFile(empty.data(), empty.size(), 0, nullptr), MergeCheck::EmptyFile);
}

// A header declaring a million records stops the stream at the header,
// before a single record of the table is taken.
TEST(MergeStreamTest, AMillionRecordsStopAtTheHeader)
{
    Image image;
    ASSERT_TRUE(ForgeImage("zerotable", image));
    MergeStream stream;
    // Single bytes make the count exact: the stream stops with byte 264, the last of the header.
    EXPECT_EQ(Feed(stream, image, 1), sizeof(MergeDataFile));
    EXPECT_EQ(stream.refusal, MergeCheck::TooManyFiles);
    EXPECT_EQ(stream.badRecord, 0u);
}

} // namespace
