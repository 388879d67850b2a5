#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "compressed_file_codec.h"
#include "container_file.h"
#include "container_image.h"
#include "forged_payloads.h"
#include "listing.h"
#include "merge_data_file.h"
#include "record_time.h"
#include "scratch_folder.h"
#include "unpack.h"

namespace {

using Image = std::vector<unsigned char>;

uint64_t Ticks(RecordTime time)
{
    return (static_cast<uint64_t>(time.high) << 32) | time.low;
}

struct TimeCase {
    UnixTime unix;
    uint64_t ticks;
    const char *text;
};

TEST(RecordTimeTest, ConvertsAndFormatsInUtc)
{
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

TEST(CheckPackInputTest, RefusesWhatCannotBeCarried)
{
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

// Source files with chosen stamps, 100 ns aligned as a FILETIME holds them.
class PackTest : public ::testing::Test {
protected:
    ScratchFolder scratch;
    const UnixTime access = {1260954542, 123456700};
    const UnixTime write = {1261757092, 765432100};

    std::string MakeSource(const std::string &name, const Image &body)
    {
        const std::string path = scratch.File(name);
        WriteBytes(path, body);
        const struct timespec stamps[2] = {{access.seconds, access.nanoseconds}, {write.seconds, write.nanoseconds}};
        EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), stamps, 0), 0);
        return path;
    }

    static struct statx Stat(const std::string &path)
    {
        struct statx info{};
        EXPECT_EQ(statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &info), 0);
        return info;
    }
};

FileRecord RecordOf(const Image &image, uint32_t index)
{
    FileRecord record;
    memcpy(&record, image.data() + sizeof(MergeDataFile) + sizeof(FileRecord) * index, sizeof record);
    return record;
}

TEST_F(PackTest, RoundTripKeepsBytesAndTimes)
{
    const std::vector<std::pair<std::string, Image>> sources = {
        {"QTVNPlayer.ocx", SampleData(70000, 3)},
        {"QTVNUpdateInstall.dll", Image(1, 'u')},
        {"Vaso_QTVN.dll", NoiseData(9000)},
    };
    std::vector<std::string> paths;
    for (const auto &source : sources)
        paths.push_back(MakeSource(source.first, source.second));
    const struct statx first = Stat(paths[0]);

    std::string error;
    const std::string stream = scratch.File("setup.bin");
    ASSERT_TRUE(PackFiles(stream, "QTVNPlayer.ocx", paths, error)) << error;
    const Image packed = ReadBytes(stream);
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(packed[0], 0x78);
    EXPECT_EQ(packed[1], 0x9C);

    Image image;
    ASSERT_TRUE(LoadContainerImage(stream, image, error)) << error;
    ASSERT_EQ(CheckMergeDataFile(image.data(), image.size(), 0, nullptr), MergeCheck::Ok);
    for (uint32_t i = 0; i < sources.size(); ++i) {
        const FileRecord record = RecordOf(image, i);
        EXPECT_EQ(record.index, i);
        EXPECT_EQ(record.sizeHigh, 0u);
        EXPECT_STREQ(record.fileName, sources[i].first.c_str());
        EXPECT_EQ(Ticks(record.lastAccessTime), Ticks(RecordTimeFromUnix(access)));
        EXPECT_EQ(Ticks(record.lastWriteTime), Ticks(RecordTimeFromUnix(write)));
    }
    const UnixTime creation = (first.stx_mask & STATX_BTIME)
                                  ? UnixTime{first.stx_btime.tv_sec, first.stx_btime.tv_nsec}
                                  : write;
    EXPECT_EQ(Ticks(RecordOf(image, 0).creationTime), Ticks(RecordTimeFromUnix(creation)));

    const std::string out = scratch.File("out");
    ASSERT_TRUE(UnpackContainer(stream, out, error)) << error;
    for (const auto &source : sources) {
        SCOPED_TRACE(source.first);
        const std::string path = out + "/" + source.first;
        const struct statx info = Stat(path); // before reading, which may move the access time
        EXPECT_EQ(info.stx_atime.tv_sec, access.seconds);
        EXPECT_EQ(info.stx_atime.tv_nsec, access.nanoseconds);
        EXPECT_EQ(info.stx_mtime.tv_sec, write.seconds);
        EXPECT_EQ(info.stx_mtime.tv_nsec, write.nanoseconds);
        EXPECT_EQ(ReadBytes(path), source.second);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), std::filesystem::directory_iterator()), 3);
}

TEST_F(PackTest, ListingShowsRecordsAndVerdict)
{
    const std::string path = MakeSource("a.ocx", Image(5, 'a'));
    std::string error;
    ASSERT_TRUE(PackFiles(scratch.File("s.bin"), "a.ocx", {path}, error)) << error;
    Image image;
    ASSERT_TRUE(LoadContainerImage(scratch.File("s.bin"), image, error)) << error;
    const std::string text = DescribeContainer(image);
    EXPECT_NE(text.find("fileName: \"a.ocx\""), std::string::npos) << text;
    EXPECT_NE(text.find("last write: 2009-12-25 16:04:52.7654321 UTC"), std::string::npos) << text;
    EXPECT_NE(text.find("verdict: The data file is valid."), std::string::npos) << text;
}

TEST_F(PackTest, PackRefusesAnEmptyFileAndWritesNoStream)
{
    const std::vector<std::string> paths = {MakeSource("a.ocx", Image(5, 'a')), MakeSource("b.dll", {})};
    std::string error;
    EXPECT_FALSE(PackFiles(scratch.File("s.bin"), "a.ocx", paths, error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(scratch.File("s.bin")));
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
    ASSERT_EQ(ForgeKinds().size(), std::size(verdicts));
    ScratchFolder scratch;
    for (const ForgeVerdict &v : verdicts) {
        SCOPED_TRACE(v.kind);
        Image stream;
        ASSERT_TRUE(ForgePayload(v.kind, stream));
        WriteBytes(scratch.File("in"), stream);
        ASSERT_EQ(InflateFile(scratch.File("in").c_str(), scratch.File("out").c_str()), v.inflateResult);
        if (v.inflateResult != 0)
            continue;
        const Image image = ReadBytes(scratch.File("out"));
        uint32_t badRecord = 0;
        EXPECT_EQ(CheckMergeDataFile(image.data(), image.size(), 0, &badRecord), v.check);
        if (v.check != MergeCheck::Ok && v.check != MergeCheck::NoFiles) {
            EXPECT_EQ(badRecord, 1u);
        }
    }
    Image image;
    ASSERT_TRUE(ForgePayload("zerosize", image));
    WriteBytes(scratch.File("in"), image);
    ASSERT_EQ(InflateFile(scratch.File("in").c_str(), scratch.File("out").c_str()), 0);
    EXPECT_EQ(RecordOf(ReadBytes(scratch.File("out")), 1).sizeLow, 0u);
    EXPECT_FALSE(ForgePayload("bogus", image));
}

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
    EXPECT_EQ(CheckForExtraction(image, "/" + std::string(259 - 21 - 1, 'f')), "");
    const std::string complaint = CheckForExtraction(image, "/" + std::string(259 - 21, 'f'));
    EXPECT_NE(complaint.find("too long"), std::string::npos) << complaint;
}

} // namespace
