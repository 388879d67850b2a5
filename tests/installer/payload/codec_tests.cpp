#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#ifdef _WIN32
#include <windows.h>

#include "import_patch.h"
#else
#include <csignal>

#include <sys/resource.h>
#endif

#include "compressed_file_codec.h"
#include "forged_payloads.h"
#include "merge_data_inflate.h"
#include "scratch_folder.h"

using namespace plugsetup;

namespace {

struct Compression {
    int windowBits = 15;
    int level = Z_DEFAULT_COMPRESSION;
    const char *dictionary = nullptr;
};

std::vector<unsigned char> Deflate(const std::vector<unsigned char> &data, Compression how = {})
{
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, how.level, Z_DEFLATED, how.windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    if (how.dictionary != nullptr)
        deflateSetDictionary(&z, reinterpret_cast<const Bytef *>(how.dictionary),
                             static_cast<uInt>(strlen(how.dictionary)));
    std::vector<unsigned char> out(deflateBound(&z, static_cast<uLong>(data.size())) + 64);
    z.next_in = const_cast<Bytef *>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Linux: the process's open descriptors. Windows: nothing to count; there an
// input left open could not be removed, which the tests check instead.
size_t OpenDescriptors()
{
#ifdef _WIN32
    return 0;
#else
    size_t count = 0;
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
#endif
}

// Records what the codec tells its notifications, and stops on request.
// Given the output's path, it also notes how long the file is on the disk
// each time a piece is reported written.
struct RecordingCodec final : CompressedFileCodec {
    std::vector<int> progress;
    std::vector<std::string> statuses;
    std::vector<unsigned char> output;
    int stopAtProgressCall = -1;
    std::string outputPath;
    std::vector<uintmax_t> sizesOnDisk;
    std::vector<uintmax_t> sizesReported;

    void OnProgress(int percent) override
    {
        progress.push_back(percent);
        if (static_cast<int>(progress.size()) == stopAtProgressCall)
            stopRequested = 1;
    }
    void OnStatus(const char *text) override { statuses.push_back(text); }
    void OnOutput(const unsigned char *bytes, unsigned count) override
    {
        output.insert(output.end(), bytes, bytes + count);
        if (!outputPath.empty()) {
            sizesOnDisk.push_back(std::filesystem::file_size(outputPath));
            sizesReported.push_back(output.size());
        }
    }
};

class CodecTest : public ::testing::Test {
protected:
    ScratchFolder scratch;
    std::string input = scratch.File("input");
    std::string output = scratch.File("output");
    std::unique_ptr<RecordingCodec> codec = std::make_unique<RecordingCodec>();
};

TEST(ZlibInterface, AcceptsTheVersionTextOneDotZero)
{
    z_stream z{};
    EXPECT_EQ(inflateInit_(&z, "1.0", static_cast<int>(sizeof(z_stream))), Z_OK);
    inflateEnd(&z);
}

struct StreamCase {
    const char *label;
    std::vector<unsigned char> stream;
    CodecResult result;
    std::vector<unsigned char> output; // checked only for Ok
};

std::vector<StreamCase> StreamCases()
{
    const std::vector<unsigned char> text = SampleData(50000);
    std::vector<unsigned char> withTrailer = Deflate(text);
    withTrailer.insert(withTrailer.end(), {'e', 'x', 't', 'r', 'a'});
    std::vector<unsigned char> badAdler = Deflate(text);
    badAdler.back() ^= 0x01;
    std::vector<unsigned char> truncated = Deflate(text);
    truncated.resize(truncated.size() - 10);
    // A stored stream adds 2 + 5 + 4 bytes: 4085 bytes make a 4096-byte input.
    const std::vector<unsigned char> stored = NoiseData(4085);
    const std::vector<unsigned char> storedStream = Deflate(stored, {15, 0});
    EXPECT_EQ(storedStream.size(), 4096u);
    std::vector<unsigned char> storedPlusOne = storedStream;
    storedPlusOne.push_back(0);
    const std::vector<unsigned char> pages = NoiseData(16 * 4096);
    const std::vector<unsigned char> textPages = SampleData(3 * 4096);

    return {
        {"empty input", {}, CodecResult::StreamCutShort, {}},
        {"valid stream followed by extra bytes", withTrailer, CodecResult::DataError, {}},
        {"Adler-32 mismatch", badAdler, CodecResult::DataError, {}},
        {"preset dictionary", Deflate(text, {15, Z_DEFAULT_COMPRESSION, "abcdefgh"}), CodecResult::StreamError, {}},
        {"gzip wrapper", Deflate(text, {15 + 16}), CodecResult::DataError, {}},
        {"raw deflate", Deflate(text, {-15}), CodecResult::DataError, {}},
        {"stream cut short", truncated, CodecResult::StreamCutShort, {}},
        {"input of exactly 4096 bytes", storedStream, CodecResult::Ok, stored},
        {"a byte after a stream that fills the first read", storedPlusOne, CodecResult::DataError, {}},
        {"incompressible output of 16 x 4096 bytes", Deflate(pages), CodecResult::Ok, pages},
        {"compressible output of 3 x 4096 bytes", Deflate(textPages, {15, 9}), CodecResult::Ok, textPages},
    };
}

TEST_F(CodecTest, EachStreamEndsWithItsResultAndStatus)
{
    for (const StreamCase &c : StreamCases()) {
        SCOPED_TRACE(c.label);
        WriteBytes(input, c.stream);
        codec->statuses.clear();
        EXPECT_EQ(codec->DecompressFile(input.c_str(), output.c_str()), c.result);
        EXPECT_EQ(codec->statuses, std::vector<std::string>{c.result == CodecResult::Ok ? "Success" : "Zlib Error"});
        EXPECT_FALSE(codec->inputFile.IsOpen());
        EXPECT_FALSE(codec->outputFile.IsOpen());
        if (c.result == CodecResult::Ok) {
            EXPECT_EQ(ReadBytes(output), c.output);
        }
        EXPECT_TRUE(std::filesystem::remove(input)) << "the input is still open";
        EXPECT_TRUE(std::filesystem::remove(output)) << "the output is still open";
    }
}

TEST_F(CodecTest, EmptyInputLeavesEmptyOutputAndReportsAllDone)
{
    WriteBytes(input, {});
    EXPECT_EQ(codec->DecompressFile(input.c_str(), output.c_str()), CodecResult::StreamCutShort);
    ASSERT_TRUE(std::filesystem::exists(output));
    EXPECT_EQ(std::filesystem::file_size(output), 0u);
    EXPECT_EQ(codec->progress, std::vector<int>{100});
}

TEST_F(CodecTest, ProgressClimbsToTheWholeInput)
{
    WriteBytes(input, Deflate(NoiseData(40000)));
    ASSERT_EQ(codec->DecompressFile(input.c_str(), output.c_str()), CodecResult::Ok);
    ASSERT_GE(codec->progress.size(), 3u);
    EXPECT_LT(codec->progress.front(), 100);
    EXPECT_TRUE(std::is_sorted(codec->progress.begin(), codec->progress.end()));
    EXPECT_EQ(codec->progress.back(), 100);
}

TEST_F(CodecTest, OnOutputSeesEveryWrittenByteOnceInOrder)
{
    const std::vector<unsigned char> data = SampleData(5 * 4096 + 17);
    WriteBytes(input, Deflate(data));
    ASSERT_EQ(codec->DecompressFile(input.c_str(), output.c_str()), CodecResult::Ok);
    EXPECT_EQ(codec->output, data);
}

TEST_F(CodecTest, StopRequestedFromProgressEndsWithUserAbort)
{
    WriteBytes(input, Deflate(NoiseData(40000)));
    codec->stopAtProgressCall = 2;
    EXPECT_EQ(codec->DecompressFile(input.c_str(), output.c_str()), CodecResult::Stopped);
    EXPECT_EQ(codec->statuses, std::vector<std::string>{"User Abort"});
    EXPECT_LT(std::filesystem::file_size(output), 40000u);
    EXPECT_FALSE(codec->inputFile.IsOpen());
    EXPECT_FALSE(codec->outputFile.IsOpen());
}

TEST_F(CodecTest, AStopLeftOverFromBeforeIsCleared)
{
    const std::vector<unsigned char> data = SampleData(9000);
    WriteBytes(input, Deflate(data));
    codec->stopRequested = 1;
    EXPECT_EQ(codec->DecompressFile(input.c_str(), output.c_str()), CodecResult::Ok);
    EXPECT_EQ(ReadBytes(output), data);
}

TEST_F(CodecTest, MissingInputFailsWithoutCreatingOutputOrLeaking)
{
    const size_t before = OpenDescriptors();
    EXPECT_EQ(codec->DecompressFile(scratch.File("absent").c_str(), output.c_str()), CodecResult::OpenError);
#ifdef _WIN32
    EXPECT_EQ(codec->systemError, static_cast<unsigned long>(ERROR_FILE_NOT_FOUND));
#else
    EXPECT_EQ(codec->systemError, static_cast<unsigned long>(ENOENT));
#endif
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_EQ(codec->statuses, std::vector<std::string>{"Zlib Error"});
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(CodecTest, UncreatableOutputFailsAndClosesTheInput)
{
    WriteBytes(input, Deflate(SampleData(100)));
    const size_t before = OpenDescriptors();
    EXPECT_EQ(codec->DecompressFile(input.c_str(), scratch.File("no-folder/output").c_str()),
              CodecResult::OpenError);
    EXPECT_FALSE(codec->inputFile.IsOpen());
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_TRUE(std::filesystem::remove(input)) << "the input is still open";
}

// Where writes fail as on a full disk, for as long as it lives: Linux's
// /dev/full as the output; on Windows the system's WriteFile answering
// ERROR_DISK_FULL for the codec.
#ifdef _WIN32
BOOL WINAPI DiskFullWriteFile(HANDLE, LPCVOID, DWORD, LPDWORD written, LPOVERLAPPED)
{
    if (written != nullptr)
        *written = 0;
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

struct FullDevice {
    ImportPatch patch{"KERNEL32.dll", "WriteFile", reinterpret_cast<void *>(&DiskFullWriteFile)};
    std::string output;
    static constexpr unsigned long kError = ERROR_DISK_FULL;

    explicit FullDevice(const std::string &path) : output(path) {}
    bool ready() const { return patch.active(); }
};
#else
struct FullDevice {
    std::string output = "/dev/full";
    static constexpr unsigned long kError = ENOSPC;

    explicit FullDevice(const std::string &) {}
    bool ready() const { return std::filesystem::exists(output); }
};
#endif

// A short output fails on the write at the stream's end, a long one on its
// first piece: either way the run ends there with the system's reason, and
// no piece is reported written.
TEST_F(CodecTest, AFullDiskEndsTheRunAtTheFailedWrite)
{
    for (size_t size : {size_t{100}, size_t{300000}}) {
        SCOPED_TRACE(size);
        WriteBytes(input, Deflate(NoiseData(size)));
        codec->statuses.clear();
        codec->progress.clear();
        CodecResult result;
        unsigned long error;
        {
            FullDevice full(output);
            ASSERT_TRUE(full.ready());
            result = codec->DecompressFile(input.c_str(), full.output.c_str());
            error = full.kError;
        }
        EXPECT_EQ(result, CodecResult::WriteError);
        EXPECT_EQ(codec->systemError, error);
        EXPECT_EQ(codec->statuses, std::vector<std::string>{"Zlib Error"});
        EXPECT_EQ(codec->progress.size(), 1u) << "the feed went on after the failed write";
        EXPECT_TRUE(codec->output.empty());
        EXPECT_FALSE(codec->inputFile.IsOpen());
        EXPECT_FALSE(codec->outputFile.IsOpen());
    }
}

// A file that cannot be opened and one that cannot be written end with
// outcomes of their own, each with the system's reason.
enum class OutputPlace { Scratch, MissingFolder, FullDevice };

struct FileFailureCase {
    const char *label;
    bool inputExists;
    OutputPlace output;
    CodecResult result;
    unsigned long error;
};

TEST_F(CodecTest, EachFileFailureHasItsOwnOutcome)
{
#ifdef _WIN32
    constexpr unsigned long kNoFile = ERROR_FILE_NOT_FOUND;
    constexpr unsigned long kNoFolder = ERROR_PATH_NOT_FOUND;
#else
    constexpr unsigned long kNoFile = ENOENT;
    constexpr unsigned long kNoFolder = ENOENT;
#endif
    const FileFailureCase cases[] = {
        {"missing input", false, OutputPlace::Scratch, CodecResult::OpenError, kNoFile},
        {"output in a missing folder", true, OutputPlace::MissingFolder, CodecResult::OpenError, kNoFolder},
        {"output on a full device", true, OutputPlace::FullDevice, CodecResult::WriteError, FullDevice::kError},
    };
    WriteBytes(input, Deflate(SampleData(100)));
    for (const FileFailureCase &c : cases) {
        SCOPED_TRACE(c.label);
        const std::string from = c.inputExists ? input : scratch.File("absent");
        CodecResult result;
        if (c.output == OutputPlace::FullDevice) {
            FullDevice full(output);
            ASSERT_TRUE(full.ready());
            result = codec->DecompressFile(from.c_str(), full.output.c_str());
        } else {
            const std::string to = c.output == OutputPlace::Scratch ? output : scratch.File("no-folder/output");
            result = codec->DecompressFile(from.c_str(), to.c_str());
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(codec->systemError, c.error);
        EXPECT_FALSE(codec->inputFile.IsOpen());
        EXPECT_FALSE(codec->outputFile.IsOpen());
    }
}

// Each piece is on the disk when it is reported written, and nothing waits
// in a buffer: a run ended at any point leaves every piece it reported.
TEST_F(CodecTest, EachPieceIsInTheFileWhenReported)
{
    const std::vector<unsigned char> data = SampleData(7 * 4096 + 100);
    WriteBytes(input, Deflate(data));
    codec->outputPath = output;
    ASSERT_EQ(codec->DecompressFile(input.c_str(), output.c_str()), CodecResult::Ok);
    EXPECT_GE(codec->sizesReported.size(), 8u);
    EXPECT_EQ(codec->sizesOnDisk, codec->sizesReported);
}

// A device that takes only part of a write, and then refuses the rest, as a
// disk does when it fills part-way through a piece: the codec writes what it
// can, tells the write error with the system's reason, and the output holds
// exactly the bytes the device took.
constexpr uint32_t kDeviceRoom = 10000;

#ifdef _WIN32
uint32_t roomLeft;
constexpr unsigned long kDeviceFullError = ERROR_DISK_FULL;

// Takes at most 1000 bytes per call, as long as there is room.
BOOL WINAPI ShortWriteFile(HANDLE file, LPCVOID bytes, DWORD count, LPDWORD written, LPOVERLAPPED overlapped)
{
    auto real = reinterpret_cast<decltype(&ShortWriteFile)>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "WriteFile")));
    if (roomLeft == 0)
        return DiskFullWriteFile(file, bytes, count, written, overlapped);
    const DWORD take = std::min<DWORD>({count, 1000, roomLeft});
    roomLeft -= take;
    return real(file, bytes, take, written, overlapped);
}

// The device's room for the life of the object.
struct SmallDevice {
    ImportPatch patch{"KERNEL32.dll", "WriteFile", reinterpret_cast<void *>(&ShortWriteFile)};
    explicit SmallDevice(uint32_t room) { roomLeft = room; }
    bool ready() const { return patch.active(); }
};
#else
constexpr unsigned long kDeviceFullError = EFBIG;

// A file size limit: the write that reaches it is cut short, the next one
// fails with EFBIG (the signal it would also raise is ignored meanwhile).
struct SmallDevice {
    rlimit before{};
    bool limited = false;
    void (*signalBefore)(int) = SIG_DFL;

    explicit SmallDevice(uint32_t room)
    {
        if (getrlimit(RLIMIT_FSIZE, &before) != 0)
            return;
        rlimit small = before;
        small.rlim_cur = room;
        signalBefore = signal(SIGXFSZ, SIG_IGN);
        limited = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~SmallDevice()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, signalBefore);
    }
    bool ready() const { return limited; }
};
#endif

TEST_F(CodecTest, AWriteCutShortEndsWithTheDevicesReason)
{
    const std::vector<unsigned char> data = NoiseData(5 * 4096);
    WriteBytes(input, Deflate(data));
    CodecResult result;
    {
        SmallDevice device(kDeviceRoom);
        ASSERT_TRUE(device.ready());
        result = codec->DecompressFile(input.c_str(), output.c_str());
    }
    EXPECT_EQ(result, CodecResult::WriteError);
    EXPECT_EQ(codec->systemError, kDeviceFullError);
    EXPECT_EQ(codec->statuses, std::vector<std::string>{"Zlib Error"});
    // Only whole pieces are reported written; the file has what the device took.
    EXPECT_LT(codec->output.size(), kDeviceRoom);
    EXPECT_TRUE(std::equal(codec->output.begin(), codec->output.end(), data.begin()));
    EXPECT_EQ(ReadBytes(output), std::vector<unsigned char>(data.begin(), data.begin() + kDeviceRoom));
}

#ifdef _WIN32
// Writes the system cuts short without an error go on with the rest.
TEST_F(CodecTest, WritesCutShortAreCompleted)
{
    const std::vector<unsigned char> data = NoiseData(5 * 4096 + 7);
    WriteBytes(input, Deflate(data));
    CodecResult result;
    {
        SmallDevice device(0xFFFFFFFFu);
        ASSERT_TRUE(device.ready());
        result = codec->DecompressFile(input.c_str(), output.c_str());
    }
    EXPECT_EQ(result, CodecResult::Ok);
    EXPECT_EQ(ReadBytes(output), data);
}

// The second read fails, part-way through a stream that is whole.
int readsLeft;

BOOL WINAPI FailingReadFile(HANDLE file, LPVOID buffer, DWORD size, LPDWORD read, LPOVERLAPPED overlapped)
{
    auto real = reinterpret_cast<decltype(&FailingReadFile)>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "ReadFile")));
    if (readsLeft-- > 0)
        return real(file, buffer, size, read, overlapped);
    if (read != nullptr)
        *read = 0;
    SetLastError(ERROR_READ_FAULT);
    return FALSE;
}
#endif

// An input that cannot be read is not a stream cut short: the run ends with
// the read error and the system's reason, both files closed.
TEST_F(CodecTest, AFailedReadIsNotTheEndOfTheInput)
{
#ifdef _WIN32
    WriteBytes(input, Deflate(NoiseData(40000)));
    readsLeft = 1;
    ImportPatch patch("KERNEL32.dll", "ReadFile", reinterpret_cast<void *>(&FailingReadFile));
    ASSERT_TRUE(patch.active());
    const std::string unreadable = input;
    const unsigned long error = ERROR_READ_FAULT;
#else
    // Linux opens a folder for reading; reading it fails.
    const std::string unreadable = scratch.File("folder");
    std::filesystem::create_directory(unreadable);
    const unsigned long error = EISDIR;
#endif
    EXPECT_EQ(codec->DecompressFile(unreadable.c_str(), output.c_str()), CodecResult::ReadError);
    EXPECT_EQ(codec->systemError, error);
    EXPECT_EQ(codec->statuses, std::vector<std::string>{"Zlib Error"});
    EXPECT_FALSE(codec->inputFile.IsOpen());
    EXPECT_FALSE(codec->outputFile.IsOpen());
    EXPECT_TRUE(std::filesystem::remove(output)) << "the output is still open";
}

struct PercentCase {
    int32_t inputLength;
    uint32_t consumed;
    int percent;
};

TEST(CodecPercentDone, SmallAndLargeInputForms)
{
    const PercentCase cases[] = {
        {0, 0, 100},
        {4096, 1024, 25},
        {10000000, 5000000, 50},           // still the small form
        {20000000, 10000000, 50},          // large form
        {2000000000, 1999999999, 99},      // would overflow 32 bits as consumed x 100
        {10000001, 10000001, 100},
    };
    auto codec = std::make_unique<RecordingCodec>();
    for (const PercentCase &c : cases) {
        SCOPED_TRACE(c.inputLength);
        codec->inputLength = c.inputLength;
        codec->total_in = c.consumed;
        EXPECT_EQ(codec->PercentDone(), c.percent);
    }
}

TEST(InflateFileTest, DecompressesAndReportsFailures)
{
    ScratchFolder scratch;
    const std::vector<unsigned char> data = SampleData(123456);
    WriteBytes(scratch.File("in"), Deflate(data));
    EXPECT_EQ(InflateFile(scratch.File("in").c_str(), scratch.File("out").c_str()), CodecResult::Ok);
    EXPECT_EQ(ReadBytes(scratch.File("out")), data);

    EXPECT_EQ(InflateFile(scratch.File("absent").c_str(), scratch.File("out2").c_str()), CodecResult::OpenError);
    WriteBytes(scratch.File("gzip"), Deflate(data, {31}));
    EXPECT_EQ(InflateFile(scratch.File("gzip").c_str(), scratch.File("out3").c_str()), CodecResult::DataError);
}

struct ContainerStreamCase {
    const char *kind;
    CodecResult result;
    MergeCheck refusal;
    uint32_t badRecord;
};

// The installer's inflation stops within one 4 KiB piece of the refusal:
// a small stream cannot fill the disk past what its layout declares.
TEST(InflateMergeDataFileTest, StopsWhereTheLayoutIsRefused)
{
    const ContainerStreamCase cases[] = {
        {"overlong", CodecResult::Refused, MergeCheck::LongerThanDeclared, 0},
        {"zerotable", CodecResult::Refused, MergeCheck::TooManyFiles, 0},
        {"manyfiles", CodecResult::Refused, MergeCheck::TooManyFiles, 0},
        {"device", CodecResult::Refused, MergeCheck::NameReservedDevice, 1},
        {"zerosize", CodecResult::Ok, MergeCheck::Ok, 0},
        {"notzlib", CodecResult::DataError, MergeCheck::Ok, 0},
    };
    ScratchFolder scratch;
    for (const ContainerStreamCase &c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<unsigned char> stream, image;
        ASSERT_TRUE(ForgePayload(c.kind, stream));
        ASSERT_TRUE(ForgeImage(c.kind, image));
        WriteBytes(scratch.File("in"), stream);
        const MergeInflation inflation = InflateMergeDataFile(scratch.File("in").c_str(), scratch.File("out").c_str());
        EXPECT_EQ(inflation.result, c.result);
        EXPECT_EQ(inflation.refusal, c.refusal);
        EXPECT_EQ(inflation.badRecord, c.badRecord);
        const std::vector<unsigned char> out = ReadBytes(scratch.File("out"));
        if (c.result == CodecResult::Ok) {
            EXPECT_EQ(out, image);
        }
        if (c.result == CodecResult::Refused) {
            EXPECT_LE(out.size(), 8192u) << "of " << image.size() << " bytes the stream holds";
            EXPECT_TRUE(std::equal(out.begin(), out.end(), image.begin()));
        }
    }
}

} // namespace
