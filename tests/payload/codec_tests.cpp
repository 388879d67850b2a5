/*
 * Exercises the file codec and the two inflate functions on streams the tests compress themselves,
 * so the expected output is known byte for byte. Deflate makes the input, WriteBytes puts it in a
 * scratch folder, the codec turns it into a second file, and the tests compare result code, status
 * text, progress and output. RecordingCodec overrides the notifications to keep what it is told
 * and can ask for a stop from inside a run. The last test drives the inflation that checks a
 * container's layout while it writes.
 */
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "compressed_file_codec.h"
#include "forged_payloads.h"
#include "merge_data_inflate.h"
#include "scratch_folder.h"

namespace {

struct Compression {
    // The zlib meaning of the number applies: 15 gives a zlib header and an Adler-32 trailer, 15 +
    // 16 = 31 gives a gzip wrapper, and -15 gives bare deflate data without either.
    int windowBits = 15;
    // Level 0 stores the data uncompressed, which makes the length of the stream predictable.
    int level = Z_DEFAULT_COMPRESSION;
    const char *dictionary = nullptr;
};

// Compresses the data in a single call and returns the whole stream. Designated parts of
// Compression can be left out from the right, so {31} changes only the wrapper.
std::vector<unsigned char> Deflate(const std::vector<unsigned char> &data, Compression how = {})
{
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, how.level, Z_DEFLATED, how.windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // zlib takes a dictionary only between the init and the first deflate call. With a zlib
    // wrapper it also marks the header, so that the reader has to ask for the dictionary.
    if (how.dictionary != nullptr)
        deflateSetDictionary(&z, reinterpret_cast<const Bytef *>(how.dictionary),
                             static_cast<uInt>(strlen(how.dictionary)));
    // deflateBound needs the initialised stream, as the bound depends on its settings. The buffer
    // has to hold everything, because deflate is called once with Z_FINISH and anything but
    // Z_STREAM_END counts as a failure.
    std::vector<unsigned char> out(deflateBound(&z, static_cast<uLong>(data.size())) + 64);
    z.next_in = const_cast<Bytef *>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    // total_out has to be read before deflateEnd, and it cuts off the unused rest of the buffer.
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
    // The iterator holds a descriptor of its own while it reads the folder, and counts it too.
    // Both sides of a before and after comparison contain that extra one, so the difference still
    // shows a leak.
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
#endif
}

// Records what the codec tells its notifications, and stops on request.
struct RecordingCodec final : CompressedFileCodec {
    std::vector<int> progress;
    std::vector<std::string> statuses;
    std::vector<unsigned char> output;
    // The size of the progress list never equals -1, so by default no stop is asked for.
    int stopAtProgressCall = -1;

    void OnProgress(int percent) override
    {
        progress.push_back(percent);
        // The call is recorded before the comparison, so calls count from 1: a value of 2 stops
        // during the second report.
        if (static_cast<int>(progress.size()) == stopAtProgressCall)
            stopRequested = 1;
    }
    void OnStatus(const char *text) override { statuses.push_back(text); }
    void OnOutput(const unsigned char *bytes, unsigned count) override
    {
        output.insert(output.end(), bytes, bytes + count);
    }
};

// Gives each test a folder and a codec of its own. The scratch folder is declared first because
// both paths are built from it, and members are destroyed in reverse, so the codec is gone before
// the folder object is.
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
    // zlib compares only the first character of the version text with its own, along with the size
    // of z_stream. So "1.0" is accepted by any 1.x library, while a wrong structure size would be
    // refused.
    EXPECT_EQ(inflateInit_(&z, "1.0", static_cast<int>(sizeof(z_stream))), Z_OK);
    inflateEnd(&z);
}

struct StreamCase {
    const char *label;
    std::vector<unsigned char> stream;
    int result;
    std::vector<unsigned char> output; // checked only for a result of 0
};

// Builds the table of good and damaged streams, each with the result code the codec has to return.
// The sizes around 4096 put the end of the input or the output exactly on a block boundary, where
// a loop can easily stop one round early or late.
std::vector<StreamCase> StreamCases()
{
    const std::vector<unsigned char> text = SampleData(50000);
    std::vector<unsigned char> withTrailer = Deflate(text);
    withTrailer.insert(withTrailer.end(), {'e', 'x', 't', 'r', 'a'});
    std::vector<unsigned char> badAdler = Deflate(text);
    // The last four bytes are the Adler-32 of the data. Flipping one bit there leaves the
    // compressed data readable, so the error can only come up at the very end.
    badAdler.back() ^= 0x01;
    std::vector<unsigned char> truncated = Deflate(text);
    // Ten bytes are the four of the checksum and the last six of the deflate data, so the input
    // runs out before the stream's end.
    truncated.resize(truncated.size() - 10);
    // A stored stream adds 2 + 5 + 4 bytes: 4085 bytes make a 4096-byte input.
    const std::vector<unsigned char> stored = NoiseData(4085);
    const std::vector<unsigned char> storedStream = Deflate(stored, {15, 0});
    EXPECT_EQ(storedStream.size(), 4096u);
    const std::vector<unsigned char> pages = NoiseData(16 * 4096);
    const std::vector<unsigned char> textPages = SampleData(3 * 4096);

    // zlib itself answers a preset dictionary with Z_NEED_DICT, a positive code; the codec has to
    // return Z_STREAM_ERROR instead. The gzip and raw streams fail at the two-byte zlib header,
    // before any output.
    return {
        {"empty input", {}, Z_BUF_ERROR, {}},
        {"valid stream followed by extra bytes", withTrailer, Z_OK, text},
        {"Adler-32 mismatch", badAdler, Z_DATA_ERROR, {}},
        {"preset dictionary", Deflate(text, {15, Z_DEFAULT_COMPRESSION, "abcdefgh"}), Z_STREAM_ERROR, {}},
        {"gzip wrapper", Deflate(text, {15 + 16}), Z_DATA_ERROR, {}},
        {"raw deflate", Deflate(text, {-15}), Z_DATA_ERROR, {}},
        {"stream cut short", truncated, Z_BUF_ERROR, {}},
        {"input of exactly 4096 bytes", storedStream, Z_OK, stored},
        {"incompressible output of 16 x 4096 bytes", Deflate(pages), Z_OK, pages},
        {"compressible output of 3 x 4096 bytes", Deflate(textPages, {15, 9}), Z_OK, textPages},
    };
}

TEST_F(CodecTest, EachStreamEndsWithItsResultAndStatus)
{
    for (const StreamCase &c : StreamCases()) {
        SCOPED_TRACE(c.label);
        WriteBytes(input, c.stream);
        // One codec runs through the whole table, so its statuses would pile up. Reusing it also
        // shows that a failed run leaves nothing behind that spoils the next.
        codec->statuses.clear();
        EXPECT_EQ(codec->DecompressFile(input.c_str(), output.c_str()), c.result);
        EXPECT_EQ(codec->statuses, std::vector<std::string>{c.result == 0 ? "Success" : "Zlib Error"});
        EXPECT_EQ(codec->inputFile, nullptr);
        EXPECT_EQ(codec->outputFile, nullptr);
        if (c.result == 0) {
            EXPECT_EQ(ReadBytes(output), c.output);
        }
        EXPECT_TRUE(std::filesystem::remove(input)) << "the input is still open";
        // remove also returns false for a file that is not there, so this demands that failing
        // streams create an output file as well.
        EXPECT_TRUE(std::filesystem::remove(output)) << "the output is still open";
    }
}

TEST_F(CodecTest, EmptyInputLeavesEmptyOutputAndReportsAllDone)
{
    WriteBytes(input, {});
    EXPECT_EQ(codec->DecompressFile(input.c_str(), output.c_str()), Z_BUF_ERROR);
    ASSERT_TRUE(std::filesystem::exists(output));
    EXPECT_EQ(std::filesystem::file_size(output), 0u);
    // With an input length of 0 there is nothing to divide by; the codec reports 100 percent,
    // exactly once.
    EXPECT_EQ(codec->progress, std::vector<int>{100});
}

TEST_F(CodecTest, ProgressClimbsToTheWholeInput)
{
    // Noise hardly compresses, so the input stays near 40000 bytes and is long enough for several
    // progress reports.
    WriteBytes(input, Deflate(NoiseData(40000)));
    ASSERT_EQ(codec->DecompressFile(input.c_str(), output.c_str()), 0);
    // Has to be an ASSERT: front and back on an empty vector are undefined.
    ASSERT_GE(codec->progress.size(), 3u);
    EXPECT_LT(codec->progress.front(), 100);
    EXPECT_TRUE(std::is_sorted(codec->progress.begin(), codec->progress.end()));
    EXPECT_EQ(codec->progress.back(), 100);
}

TEST_F(CodecTest, OnOutputSeesEveryWrittenByteOnceInOrder)
{
    // 5 * 4096 + 17 = 20497 bytes, so the output does not end on a 4096-byte boundary and a short
    // last piece has to be passed on too.
    const std::vector<unsigned char> data = SampleData(5 * 4096 + 17);
    WriteBytes(input, Deflate(data));
    ASSERT_EQ(codec->DecompressFile(input.c_str(), output.c_str()), 0);
    EXPECT_EQ(codec->output, data);
}

// The stop comes from within DecompressFile, through OnProgress. The run then ends with its own
// code and the one status "User Abort", closes both files and leaves the partial output in place,
// since file_size would throw if it were gone.
TEST_F(CodecTest, StopRequestedFromProgressEndsWithUserAbort)
{
    WriteBytes(input, Deflate(NoiseData(40000)));
    codec->stopAtProgressCall = 2;
    EXPECT_EQ(codec->DecompressFile(input.c_str(), output.c_str()), kCodecStopped);
    EXPECT_EQ(codec->statuses, std::vector<std::string>{"User Abort"});
    EXPECT_LT(std::filesystem::file_size(output), 40000u);
    EXPECT_EQ(codec->inputFile, nullptr);
    EXPECT_EQ(codec->outputFile, nullptr);
}

TEST_F(CodecTest, AStopLeftOverFromBeforeIsCleared)
{
    const std::vector<unsigned char> data = SampleData(9000);
    WriteBytes(input, Deflate(data));
    // Set before the run, so DecompressFile has to reset it at its start. A stop therefore counts
    // only when it is requested while the run is under way.
    codec->stopRequested = 1;
    EXPECT_EQ(codec->DecompressFile(input.c_str(), output.c_str()), 0);
    EXPECT_EQ(ReadBytes(output), data);
}

// The input has to be opened before the output: a missing input then leaves no empty output file
// behind.
TEST_F(CodecTest, MissingInputFailsWithoutCreatingOutputOrLeaking)
{
    const size_t before = OpenDescriptors();
    EXPECT_EQ(codec->DecompressFile(scratch.File("absent").c_str(), output.c_str()), kCodecOpenError);
    EXPECT_NE(kCodecOpenError, 0);
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_EQ(codec->statuses, std::vector<std::string>{"Zlib Error"});
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(CodecTest, UncreatableOutputFailsAndClosesTheInput)
{
    WriteBytes(input, Deflate(SampleData(100)));
    const size_t before = OpenDescriptors();
    // The folder does not exist, so creating the output fails when the input is already open; that
    // input must be closed on this way out.
    EXPECT_EQ(codec->DecompressFile(input.c_str(), scratch.File("no-folder/output").c_str()), kCodecOpenError);
    EXPECT_EQ(codec->inputFile, nullptr);
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_TRUE(std::filesystem::remove(input)) << "the input is still open";
}

TEST_F(CodecTest, WriteFailureEndsWithMinusOne)
{
    // On Linux this device accepts being opened but fails writes with a full disk error.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // A short output stays in the C library's buffer until the end; a long
    // one fails on its first write.
    for (size_t size : {size_t{100}, size_t{300000}}) {
        SCOPED_TRACE(size);
        WriteBytes(input, Deflate(NoiseData(size)));
        codec->statuses.clear();
        // For 100 bytes the error appears only when the buffer is flushed, so the codec has to
        // check that step too before it reports success.
        EXPECT_EQ(codec->DecompressFile(input.c_str(), "/dev/full"), kCodecWriteError);
        EXPECT_EQ(codec->statuses, std::vector<std::string>{"Zlib Error"});
        EXPECT_EQ(codec->outputFile, nullptr);
    }
}

struct PercentCase {
    int32_t inputLength;
    uint32_t consumed;
    int percent;
};

// Percentages are rounded down: 1999999999 of 2000000000 is 99.99..., shown as 99, so 100 appears
// there only when the whole input is consumed.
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
        // No file is open here: PercentDone is given its two inputs directly, which allows lengths
        // no test would want to write to disk.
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
    EXPECT_EQ(InflateFile(scratch.File("in").c_str(), scratch.File("out").c_str()), 0);
    EXPECT_EQ(ReadBytes(scratch.File("out")), data);

    EXPECT_NE(InflateFile(scratch.File("absent").c_str(), scratch.File("out2").c_str()), 0);
    WriteBytes(scratch.File("gzip"), Deflate(data, {31}));
    EXPECT_EQ(InflateFile(scratch.File("gzip").c_str(), scratch.File("out3").c_str()), Z_DATA_ERROR);
}

// Keeps two kinds of failure apart: result is the inflation's code, refusal tells which layout
// rule was broken. A stream that is not zlib fails with refusal still Ok, because no layout was
// ever judged.
struct ContainerStreamCase {
    const char *kind;
    int result;
    MergeCheck refusal;
    uint32_t badRecord;
};

// The installer's inflation stops within one 4 KiB piece of the refusal:
// a small stream cannot fill the disk past what its layout declares.
TEST(InflateMergeDataFileTest, StopsWhereTheLayoutIsRefused)
{
    const ContainerStreamCase cases[] = {
        {"overlong", kInflateRefused, MergeCheck::LongerThanDeclared, 0},
        {"zerotable", kInflateRefused, MergeCheck::TooManyFiles, 0},
        {"manyfiles", kInflateRefused, MergeCheck::TooManyFiles, 0},
        {"device", kInflateRefused, MergeCheck::NameReservedDevice, 1},
        {"zerosize", 0, MergeCheck::Ok, 0},
        {"notzlib", Z_DATA_ERROR, MergeCheck::Ok, 0},
    };
    ScratchFolder scratch;
    for (const ContainerStreamCase &c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<unsigned char> stream, image;
        ASSERT_TRUE(ForgePayload(c.kind, stream));
        // The same kind uncompressed, as the reference for what the stream would inflate to.
        ASSERT_TRUE(ForgeImage(c.kind, image));
        WriteBytes(scratch.File("in"), stream);
        const MergeInflation inflation = InflateMergeDataFile(scratch.File("in").c_str(), scratch.File("out").c_str());
        EXPECT_EQ(inflation.result, c.result);
        EXPECT_EQ(inflation.refusal, c.refusal);
        EXPECT_EQ(inflation.badRecord, c.badRecord);
        const std::vector<unsigned char> out = ReadBytes(scratch.File("out"));
        if (c.result == 0) {
            EXPECT_EQ(out, image);
        }
        if (c.result == kInflateRefused) {
            // 8192 is two pieces of 4096 bytes. What was written before the refusal must be an
            // unchanged beginning of the image.
            EXPECT_LE(out.size(), 8192u) << "of " << image.size() << " bytes the stream holds";
            EXPECT_TRUE(std::equal(out.begin(), out.end(), image.begin()));
        }
    }
}

} // namespace
