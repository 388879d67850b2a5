// Pack and unpack through the Linux file system: access and write times
// survive; the creation time is the birth time where the file system keeps one.
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "container_file.h"
#include "container_probe.h"
#include "listing.h"
#include "record_time.h"
#include "scratch_folder.h"
#include "unpack.h"

using namespace plugsetup;

namespace {

using Image = std::vector<unsigned char>;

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

    LoadedContainer loaded;
    ASSERT_TRUE(LoadContainerImage(stream, loaded, error)) << error;
    const Image &image = loaded.image;
    ASSERT_EQ(loaded.refusal, MergeCheck::Ok);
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
    LoadedContainer loaded;
    ASSERT_TRUE(LoadContainerImage(scratch.File("s.bin"), loaded, error)) << error;
    const std::string text = DescribeContainer(loaded);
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

} // namespace
