/*
 * Checks how containers are packed, judged and unpacked. Time conversion and the check of the pack
 * input are tested on plain tables. Forged payloads are then inflated and judged record by record,
 * and the same payloads are given to the unpacker, which has to refuse them before it touches the
 * disk. The last tests build a sound container in memory and ask whether it may be extracted to a
 * given folder.
 */
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compressed_file_codec.h"
#include "container_file.h"
#include "container_probe.h"
#include "container_image.h"
#include "forged_payloads.h"
#include "merge_data_file.h"
#include "record_time.h"
#include "scratch_folder.h"
#include "unpack.h"

namespace {

using Image = std::vector<unsigned char>;

// One moment in three forms: seconds and nanoseconds since 1970, 100-nanosecond ticks since 1601,
// and the text. The nanoseconds are multiples of 100, as a tick cannot hold less and the way back
// would not be exact.
struct TimeCase {
    UnixTime unix;
    uint64_t ticks;
    const char *text;
};

TEST(RecordTimeTest, ConvertsAndFormatsInUtc)
{
    // The 1601 and 1970 starts lie 11644473600 seconds apart, so 100 ns after 1970 is 11644473600
    // * 10000000 + 1 ticks. The fraction is printed only when it is not zero, with seven digits.
    const TimeCase cases[] = {
        {{1260954542, 0}, 0x01ca7e2f68c84b00ull, "2009-12-16 09:09:02 UTC"},
        {{-11644473600, 0}, 0, "1601-01-01 00:00:00 UTC"},
        {{0, 100}, 116444736000000001ull, "1970-01-01 00:00:00.0000001 UTC"},
        {{951868799, 999999900}, 0x01bf831116363fffull, "2000-02-29 23:59:59.9999999 UTC"},
    };
    for (const TimeCase &c : cases) {
        SCOPED_TRACE(c.text);
        const RecordTime time = RecordTimeFromUnix(c.unix);
        EXPECT_EQ(Ticks(time), c.ticks);
        EXPECT_EQ(FormatRecordTime(time), c.text);
        const UnixTime back = UnixFromRecordTime(time);
        EXPECT_EQ(back.seconds, c.unix.seconds);
        EXPECT_EQ(back.nanoseconds, c.unix.nanoseconds);
    }
    // Ticks are unsigned, so a time one second too early becomes 0 instead of wrapping to a huge
    // value.
    EXPECT_EQ(Ticks(RecordTimeFromUnix({-11644473601, 0})), 0u) << "before 1601";
}

CarriedFile Carried(const std::string &name, size_t size)
{
    return {name, Image(size, 'x'), {}};
}

struct PackCase {
    const char *label;
    std::string mainName;
    std::vector<CarriedFile> files;
    const char *complaint; // nullptr: accepted
};

// The complaint is an empty string for acceptable input; otherwise it contains the text of the
// table, which is why it is searched and not compared. Names are compared without regard to case,
// so "A.OCX" repeats "a.ocx".
TEST(CheckPackInputTest, RefusesWhatCannotBeCarried)
{
    // One character more than the longest name allowed, 259.
    const std::string longName(260, 'n');
    const PackCase cases[] = {
        {"three files", "a.ocx", {Carried("a.ocx", 3), Carried("b.dll", 1), Carried("c.dll", 2)}, nullptr},
        {"no main component", "", {Carried("a.ocx", 3)}, nullptr},
        {"no files", "", {}, "Nothing to pack"},
        {"an empty file", "a.ocx", {Carried("a.ocx", 3), Carried("b.dll", 0)}, "\"b.dll\": an empty file"},
        {"one name twice", "a.ocx", {Carried("a.ocx", 3), Carried("A.OCX", 1)}, "\"A.OCX\": a file of this name"},
        {"a drive in a name", "a.ocx", {Carried("a.ocx", 3), Carried("c:b.dll", 1)}, "\"c:b.dll\": A file name is not"},
        {"a name of 260 characters", "", {Carried(longName, 1)}, "longer than 259"},
        {"main component not carried", "z.ocx", {Carried("a.ocx", 3)}, "\"z.ocx\": The main component is not"},
    };
    for (const PackCase &c : cases) {
        SCOPED_TRACE(c.label);
        const std::string complaint = CheckPackInput(c.mainName, c.files);
        if (c.complaint == nullptr) {
            EXPECT_EQ(complaint, "");
        } else {
            EXPECT_NE(complaint.find(c.complaint), std::string::npos) << complaint;
        }
    }
}

struct ForgeVerdict {
    const char *kind;
    int inflateResult;
    MergeCheck check;
};

TEST(ForgedPayloadTest, EachKindIsDamagedAsNamed)
{
    const ForgeVerdict verdicts[] = {
        {"notzlib", Z_DATA_ERROR, MergeCheck::Ok},
        {"gzip", Z_DATA_ERROR, MergeCheck::Ok},
        {"nofiles", 0, MergeCheck::NoFiles},
        {"zerosize", 0, MergeCheck::Ok},
        {"pastend", 0, MergeCheck::BodyOutsideImage},
        {"pathname", 0, MergeCheck::NameNotBare},
    };
    // Makes a kind added to ForgeKinds fail here until it has a verdict in the table.
    ASSERT_EQ(ForgeKinds().size(), std::size(verdicts));
    ScratchFolder scratch;
    for (const ForgeVerdict &v : verdicts) {
        SCOPED_TRACE(v.kind);
        Image stream;
        ASSERT_TRUE(ForgePayload(v.kind, stream));
        WriteBytes(scratch.File("in"), stream);
        ASSERT_EQ(InflateFile(scratch.File("in").c_str(), scratch.File("out").c_str()), v.inflateResult);
        // A stream that did not inflate leaves no complete image to judge.
        if (v.inflateResult != 0)
            continue;
        const Image image = ReadBytes(scratch.File("out"));
        uint32_t badRecord = 0;
        EXPECT_EQ(CheckMergeDataFile(image.data(), image.size(), 0, &badRecord), v.check);
        // NoFiles concerns the container as a whole and names no record; the other refusals have
        // to point at the damaged record, number 1.
        if (v.check != MergeCheck::Ok && v.check != MergeCheck::NoFiles) {
            EXPECT_EQ(badRecord, 1u);
        }
    }
    // A size of 0 passes CheckMergeDataFile, so the table above cannot show that this kind is
    // damaged at all. The size is read from the record instead.
    Image image;
    ASSERT_TRUE(ForgePayload("zerosize", image));
    WriteBytes(scratch.File("in"), image);
    ASSERT_EQ(InflateFile(scratch.File("in").c_str(), scratch.File("out").c_str()), 0);
    EXPECT_EQ(RecordOf(ReadBytes(scratch.File("out")), 1).sizeLow, 0u);
    EXPECT_FALSE(ForgePayload("bogus", image));
}

// Even the target folder must not appear, so the container has to be judged completely before the
// folder is created.
TEST(UnpackTest, ARefusedContainerWritesNothing)
{
    ScratchFolder scratch;
    for (const ForgeKind &kind : ForgeKinds()) {
        SCOPED_TRACE(kind.name);
        Image stream;
        ASSERT_TRUE(ForgePayload(kind.name, stream));
        const std::string in = scratch.File(std::string(kind.name) + ".bin");
        WriteBytes(in, stream);
        std::string error;
        EXPECT_FALSE(UnpackContainer(in, scratch.File("out"), error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(std::filesystem::exists(scratch.File("out")));
    }
    // A name with a path in it could end up one level above the target, or, where a backslash is
    // an ordinary character, in a file literally called that.
    EXPECT_FALSE(std::filesystem::exists(scratch.File("x.dll")));
    EXPECT_FALSE(std::filesystem::exists(scratch.File("..\\x.dll")));
}

TEST(UnpackTest, AFileAlreadyThereRefusesTheWholeContainer)
{
    ScratchFolder scratch;
    Image image;
    ASSERT_TRUE(BuildContainerImage("a.ocx", {Carried("a.ocx", 4), Carried("b.dll", 4)}, image));
    const std::string folder = scratch.File("out");
    std::filesystem::create_directory(folder);
    // The clash is with the second file, so a check made file by file during extraction would
    // already have written a.ocx.
    WriteBytes(folder + "/b.dll", Image(2, 'o'));

    const std::string complaint = CheckForExtraction(image, folder + "/");
    EXPECT_NE(complaint.find("\"b.dll\""), std::string::npos) << complaint;
    EXPECT_FALSE(std::filesystem::exists(folder + "/a.ocx"));
    EXPECT_EQ(ReadBytes(folder + "/b.dll"), Image(2, 'o'));
}

TEST(UnpackTest, ExtractionRefusesAFolderTooLongForTheNames)
{
    Image image;
    ASSERT_TRUE(BuildContainerImage("", {Carried("QTVNUpdateInstall.dll", 1)}, image));
    // The name has 21 characters. A slash and 237 letters make 238, and 238 + 21 = 259 just fits;
    // one letter more gives 260 and is refused. The folder need not exist for this check.
    EXPECT_EQ(CheckForExtraction(image, "/" + std::string(259 - 21 - 1, 'f')), "");
    const std::string complaint = CheckForExtraction(image, "/" + std::string(259 - 21, 'f'));
    EXPECT_NE(complaint.find("too long"), std::string::npos) << complaint;
}

} // namespace
