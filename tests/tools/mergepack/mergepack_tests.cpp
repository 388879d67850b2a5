#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compressed_file_codec.h"
#include "container_file.h"
#include "container_probe.h"
#include "container_image.h"
#include "deflate_stream.h"
#include "listing.h"
#include "forged_payloads.h"
#include "merge_data_file.h"
#include "record_time.h"
#include "scratch_folder.h"
#include "source_date.h"
#include "unpack.h"

using namespace plugsetup;

namespace {

using Image = std::vector<unsigned char>;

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
        {"one name twice", "a.ocx", {Carried("a.ocx", 3), Carried("A.OCX", 1)},
         "\"A.OCX\": A file name names the same file as an earlier one"},
        {"one full-width name twice", "a.ocx", {Carried("a.ocx", 3), Carried("\xA3\xC1.dll", 1), Carried("\xA3\xE1.dll", 1)},
         "\"\\xA3\\xE1.dll\": A file name names the same file"},
        {"main component in another letter case", "A.OCX", {Carried("a.ocx", 3)}, nullptr},
        {"a device name", "a.ocx", {Carried("a.ocx", 3), Carried("Com1.dll", 1)}, "\"Com1.dll\": A file name is a device"},
        {"a GBK name with trail byte 0x5C", "", {Carried("\x81\x5C.dll", 1)}, nullptr},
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
    CodecResult inflateResult;
    MergeCheck check;
};

TEST(ForgedPayloadTest, EachKindIsDamagedAsNamed)
{
    const ForgeVerdict verdicts[] = {
        {"notzlib", CodecResult::DataError, MergeCheck::Ok},
        {"gzip", CodecResult::DataError, MergeCheck::Ok},
        {"nofiles", CodecResult::Ok, MergeCheck::NoFiles},
        {"zerosize", CodecResult::Ok, MergeCheck::EmptyFile},
        {"pastend", CodecResult::Ok, MergeCheck::BodyOutsideImage},
        {"pathname", CodecResult::Ok, MergeCheck::NameNotBare},
        {"twins", CodecResult::Ok, MergeCheck::DuplicateName},
        {"device", CodecResult::Ok, MergeCheck::NameReservedDevice},
        {"control", CodecResult::Ok, MergeCheck::NameForbiddenCharacter},
        {"traildot", CodecResult::Ok, MergeCheck::NameTrailingDotOrBlank},
        {"overlong", CodecResult::Ok, MergeCheck::LongerThanDeclared},
        {"zerotable", CodecResult::Ok, MergeCheck::TableOutsideImage},
        {"manyfiles", CodecResult::Ok, MergeCheck::TooManyFiles},
    };
    ASSERT_EQ(ForgeKinds().size(), std::size(verdicts));
    ScratchFolder scratch;
    for (const ForgeVerdict &v : verdicts) {
        SCOPED_TRACE(v.kind);
        Image stream;
        ASSERT_TRUE(ForgePayload(v.kind, stream));
        WriteBytes(scratch.File("in"), stream);
        ASSERT_EQ(InflateFile(scratch.File("in").c_str(), scratch.File("out").c_str()), v.inflateResult);
        if (v.inflateResult != CodecResult::Ok)
            continue;
        const Image image = ReadBytes(scratch.File("out"));
        uint32_t badRecord = 0;
        EXPECT_EQ(CheckMergeDataFile(image.data(), image.size(), 0, &badRecord), v.check);
        if (MergeCheckNamesRecord(v.check)) {
            EXPECT_EQ(badRecord, 1u);
        }
    }
    Image image;
    ASSERT_TRUE(ForgePayload("zerosize", image));
    WriteBytes(scratch.File("in"), image);
    ASSERT_EQ(InflateFile(scratch.File("in").c_str(), scratch.File("out").c_str()), CodecResult::Ok);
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

    const std::string complaint = CheckForExtraction(LoadedContainer{image}, folder + "/");
    EXPECT_NE(complaint.find("\"b.dll\""), std::string::npos) << complaint;
    EXPECT_FALSE(std::filesystem::exists(folder + "/a.ocx"));
    EXPECT_EQ(ReadBytes(folder + "/b.dll"), Image(2, 'o'));
}

TEST(UnpackTest, ExtractionRefusesAFolderTooLongForTheNames)
{
    Image image;
    ASSERT_TRUE(BuildContainerImage("", {Carried("QTVNUpdateInstall.dll", 1)}, image));
    EXPECT_EQ(CheckForExtraction(LoadedContainer{image}, "/" + std::string(259 - 21 - 1, 'f')), "");
    const std::string complaint = CheckForExtraction(LoadedContainer{image}, "/" + std::string(259 - 21, 'f'));
    EXPECT_NE(complaint.find("too long"), std::string::npos) << complaint;
}

bool HoldsTerminalCommands(const std::string &text)
{
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte >= 0x7F)
            return true;
    }
    return false;
}

std::string LoadForged(const ScratchFolder &scratch, const char *kind, LoadedContainer &loaded)
{
    Image stream;
    EXPECT_TRUE(ForgePayload(kind, stream));
    const std::string path = scratch.File(std::string(kind) + ".bin");
    WriteBytes(path, stream);
    std::string error;
    EXPECT_TRUE(LoadContainerImage(path, loaded, error)) << error;
    return path;
}

TEST(ListingTest, NamesReachTheTerminalEscaped)
{
    ScratchFolder scratch;
    LoadedContainer loaded;
    const std::string path = LoadForged(scratch, "control", loaded);
    const std::string listing = DescribeContainer(loaded);
    EXPECT_FALSE(HoldsTerminalCommands(listing)) << listing;
    EXPECT_NE(listing.find("fileName: \"a\\x1B[2Jb.dll\""), std::string::npos) << listing;

    std::string error;
    EXPECT_FALSE(UnpackContainer(path, scratch.File("out"), error));
    EXPECT_FALSE(HoldsTerminalCommands(error)) << error;
    EXPECT_NE(error.find("\"a\\x1B[2Jb.dll\""), std::string::npos) << error;

    // A name the installer accepts: in code page 936 one character, read as
    // UTF-8 the terminal's control sequence introducer U+009B.
    Image image;
    ASSERT_TRUE(BuildContainerImage("", {Carried("\xC2\x9B.dll", 2)}, image));
    std::filesystem::create_directory(scratch.File("gbk"));
    WriteCarriedBytes(scratch.File("gbk"), "\xC2\x9B.dll", Image(1, 'o'));
    const std::string complaint = CheckForExtraction(LoadedContainer{image}, scratch.File("gbk") + "/");
    EXPECT_FALSE(HoldsTerminalCommands(complaint)) << complaint;
    EXPECT_NE(complaint.find("\"\\xC2\\x9B.dll\""), std::string::npos) << complaint;
}

struct ListedVerdict {
    const char *kind;
    const char *verdict;
};

// The listing's verdict is the installer's: what it refuses at extraction
// and what its inflation stops on are not called valid.
TEST(ListingTest, TheVerdictIsTheInstallers)
{
    const ListedVerdict verdicts[] = {
        {"zerosize", "verdict: record 1 (\"Vaso_QTVN.dll\"): A carried file is empty"},
        {"twins", "verdict: record 1 (\"qtvnplayer.OCX\"): A file name names the same file as an earlier one"},
        {"traildot", "verdict: record 1 (\"Vaso_QTVN.dll.\"): A file name ends in a dot"},
        {"overlong", "verdict: The data file goes on past the end its header and file table declare."},
        {"zerotable", "verdict: The data file declares more than 4096 files"},
        {"manyfiles", "verdict: The data file declares more than 4096 files"},
    };
    ScratchFolder scratch;
    for (const ListedVerdict &v : verdicts) {
        SCOPED_TRACE(v.kind);
        LoadedContainer loaded;
        LoadForged(scratch, v.kind, loaded);
        const std::string listing = DescribeContainer(loaded);
        EXPECT_NE(listing.find(v.verdict), std::string::npos) << listing;
        EXPECT_LE(loaded.image.size(), size_t{8192}) << "inflated past the refusal";
    }
}

struct SizesCase {
    const char *label;
    std::vector<PackedSize> sizes;
    const char *complaint; // nullptr: they fit
};

TEST(CheckPackSizesTest, TheContainerFitsThirtyTwoBits)
{
    const uint64_t room = kLongestImage - sizeof(MergeDataFile) - sizeof(FileRecord);
    const SizesCase cases[] = {
        {"one file filling the container exactly", {{"a", room}}, nullptr},
        {"one byte more", {{"a", room + 1}}, "The files make a container of 4294967296 bytes"},
        {"a file of 4 GB", {{"b.dll", uint64_t{1} << 32}}, "\"b.dll\": a carried file must be smaller than 4 GB."},
        {"two files of 2 GB", {{"a", uint64_t{1} << 31}, {"b", uint64_t{1} << 31}}, "The files make a container"},
        {"small files", {{"a", 3}, {"b", 4}}, nullptr},
        {"4096 files", std::vector<PackedSize>(4096, {"a", 1}), nullptr},
        {"4097 files", std::vector<PackedSize>(4097, {"a", 1}), "4097 files given; a container carries at most 4096."},
    };
    for (const SizesCase &c : cases) {
        SCOPED_TRACE(c.label);
        const std::string complaint = CheckPackSizes(c.sizes);
        if (c.complaint == nullptr) {
            EXPECT_EQ(complaint, "");
        } else {
            EXPECT_NE(complaint.find(c.complaint), std::string::npos) << complaint;
        }
    }
}

// Files adding up past 4 GB are refused from their sizes: sparse files make
// the test cheap, and nothing is read or written.
TEST(PackSizeTest, FilesAddingUpPastFourGigabytesAreRefusedBeforeReading)
{
    ScratchFolder scratch;
    const std::vector<std::string> paths = {scratch.File("a.ocx"), scratch.File("b.dll")};
    for (const std::string &path : paths) {
        WriteBytes(path, Image(1, 'x'));
        std::filesystem::resize_file(path, uint64_t{0x80000000});
    }
    std::string error;
    EXPECT_FALSE(PackFiles(scratch.File("s.bin"), "a.ocx", paths, error));
    EXPECT_NE(error.find("The files make a container of 4294968152 bytes"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(scratch.File("s.bin")));
}

struct SourceDateCase {
    const char *value;
    const char *time;      // nullptr: no fixed time
    const char *complaint; // nullptr: accepted
};

TEST(SourceDateTest, ReadsSecondsSince1970AndRefusesAnythingElse)
{
    const SourceDateCase cases[] = {
        {nullptr, nullptr, nullptr},
        {"", nullptr, nullptr},
        {"0", "1970-01-01 00:00:00 UTC", nullptr},
        {"1700000000", "2023-11-14 22:13:20 UTC", nullptr},
        {"0001700000000", "2023-11-14 22:13:20 UTC", nullptr},
        {"253402300799", "9999-12-31 23:59:59 UTC", nullptr},
        {"253402300800", nullptr, "\"253402300800\" lies past 9999-12-31"},
        {"99999999999999999999999999", nullptr, "lies past"},
        {"-1", nullptr, "\"-1\" is not a number of seconds"},
        {"+5", nullptr, "is not a number"},
        {" 5", nullptr, "is not a number"},
        {"5\n", nullptr, "\"5\\x0A\" is not a number"},
        {"1.5", nullptr, "is not a number"},
        {"1e9", nullptr, "is not a number"},
        {"0x10", nullptr, "is not a number"},
    };
    for (const SourceDateCase &c : cases) {
        SCOPED_TRACE(c.value == nullptr ? "(unset)" : c.value);
        std::optional<RecordTime> time = RecordTime{1, 1};
        std::string error;
        EXPECT_EQ(ReadSourceDate(c.value, time, error), c.complaint == nullptr);
        if (c.complaint != nullptr) {
            EXPECT_NE(error.find("SOURCE_DATE_EPOCH "), std::string::npos) << error;
            EXPECT_NE(error.find(c.complaint), std::string::npos) << error;
            EXPECT_FALSE(time.has_value());
        } else if (c.time == nullptr) {
            EXPECT_FALSE(time.has_value());
        } else {
            ASSERT_TRUE(time.has_value());
            EXPECT_EQ(FormatRecordTime(*time), c.time);
        }
    }
}

// Two builds make the same files at other moments: with a fixed time they
// pack to the same stream, every stamp of every record being that time.
TEST(PackFixedTimeTest, FilesMadeAtOtherTimesPackToTheSameStream)
{
    ScratchFolder scratch;
    const std::vector<std::pair<std::string, Image>> sources = {{"a.ocx", SampleData(3000)}, {"b.dll", NoiseData(70)}};
    std::vector<std::string> paths[2];
    for (int build = 0; build < 2; ++build) {
        const std::filesystem::path folder = scratch.path / ("build" + std::to_string(build));
        std::filesystem::create_directory(folder);
        for (const auto &source : sources) {
            const std::string path = (folder / source.first).string();
            WriteBytes(path, source.second);
            std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) -
                                                       std::chrono::hours(24 * 400 * build));
            paths[build].push_back(path);
        }
    }
    const RecordTime fixed = RecordTimeFromUnix({1700000000, 0});
    std::string error;
    ASSERT_TRUE(PackFiles(scratch.File("own0.bin"), "a.ocx", paths[0], error)) << error;
    ASSERT_TRUE(PackFiles(scratch.File("own1.bin"), "a.ocx", paths[1], error)) << error;
    ASSERT_TRUE(PackFiles(scratch.File("fixed0.bin"), "a.ocx", paths[0], error, fixed)) << error;
    ASSERT_TRUE(PackFiles(scratch.File("fixed1.bin"), "a.ocx", paths[1], error, fixed)) << error;
    EXPECT_NE(ReadBytes(scratch.File("own0.bin")), ReadBytes(scratch.File("own1.bin"))) << "the files' own times";
    EXPECT_EQ(ReadBytes(scratch.File("fixed0.bin")), ReadBytes(scratch.File("fixed1.bin")));

    LoadedContainer loaded;
    ASSERT_TRUE(LoadContainerImage(scratch.File("fixed1.bin"), loaded, error)) << error;
    ASSERT_EQ(loaded.refusal, MergeCheck::Ok);
    for (uint32_t i = 0; i < sources.size(); ++i) {
        const FileRecord record = RecordOf(loaded.image, i);
        EXPECT_STREQ(record.fileName, sources[i].first.c_str());
        for (RecordTime stamp : {record.creationTime, record.lastAccessTime, record.lastWriteTime})
            EXPECT_EQ(Ticks(stamp), Ticks(fixed));
    }
}

TEST(DeflateInPiecesTest, AnyPieceSizeMakesOneStreamOfTheWholeImage)
{
    const Image image = SampleData(50000);
    for (size_t piece : {size_t{1}, size_t{1000}, size_t{4096}, image.size(), SIZE_MAX}) {
        SCOPED_TRACE(piece);
        Image stream;
        ASSERT_TRUE(DeflateInPieces(image.data(), image.size(), StreamWrapper::Zlib, piece, stream));
        uLongf length = static_cast<uLongf>(image.size() + 1);
        Image back(length);
        ASSERT_EQ(uncompress(back.data(), &length, stream.data(), static_cast<uLong>(stream.size())), Z_OK);
        back.resize(length);
        EXPECT_EQ(back, image);
    }
}

} // namespace
