#include "compressed_file_codec.h"

#include <iterator>
#include <new>

namespace plugsetup {

namespace {

constexpr unsigned kBufferSize = sizeof(CompressedFileCodec::inputBuffer);

// Written against the zlib 1.0 interface; zlib compares only the major digit.
constexpr const char *kZlibInterfaceVersion = "1.0";

constexpr const char *kStatusSuccess = "Success";
constexpr const char *kStatusUserAbort = "User Abort";
constexpr const char *kStatusZlibError = "Zlib Error";

// zlib's answer at the end of a run that no file failure or stop ended.
CodecResult FromZlib(int result)
{
    switch (result) {
    case Z_OK:
    case Z_STREAM_END:
        return CodecResult::Ok;
    case Z_DATA_ERROR:
        return CodecResult::DataError;
    case Z_BUF_ERROR:
        return CodecResult::StreamCutShort;
    case Z_MEM_ERROR:
        return CodecResult::OutOfMemory;
    default:
        // zlib 1.0 refused the call after a dictionary request as a stream
        // error; later versions repeat the request. No dictionary is ever
        // supplied, so both end the same way.
        return CodecResult::StreamError;
    }
}

// In the order of CodecResult.
constexpr const char *kResultNames[] = {"ok",         "data error", "stream cut short", "stream error", "out of memory",
                                        "open error", "read error", "write error",      "stopped",      "refused"};
static_assert(std::size(kResultNames) == static_cast<size_t>(CodecResult::Refused) + 1,
              "one name for each outcome");

} // namespace

const char *CodecResultName(CodecResult result)
{
    return kResultNames[static_cast<size_t>(result)];
}

CompressedFileCodec::CompressedFileCodec()
    : z_stream{}, stopRequested(0), inputLength(0), inflateResult(Z_OK), fileFailure(CodecResult::Ok),
      systemError(0)
{
    zalloc = Z_NULL;
    zfree = Z_NULL;
    opaque = Z_NULL;
}

void CompressedFileCodec::OnProgress(int)
{
}

void CompressedFileCodec::OnStatus(const char *)
{
}

void CompressedFileCodec::OnOutput(const unsigned char *, unsigned)
{
}

CodecResult CompressedFileCodec::DecompressFile(const char *inputPath, const char *outputPath)
{
    // The output is not created when the input is missing.
    if (OpenForReading(inputFile, inputPath))
        CreateForWriting(outputFile, outputPath);
    return DecompressOpenFiles();
}

#ifdef _WIN32
CodecResult CompressedFileCodec::DecompressFile(const wchar_t *inputPath, const wchar_t *outputPath)
{
    if (OpenForReading(inputFile, inputPath))
        CreateForWriting(outputFile, outputPath);
    return DecompressOpenFiles();
}
#endif

CodecResult CompressedFileCodec::DecompressOpenFiles()
{
    inflateResult = Z_OK;
    fileFailure = CodecResult::Ok;
    systemError = 0;
    avail_in = 0;
    next_out = outputBuffer;
    avail_out = kBufferSize;
    stopRequested = 0;

    // A file that cannot be opened ends the call before zlib is involved.
    if (!inputFile.IsOpen() || !outputFile.IsOpen()) {
        // The output is tried only once the input is open.
        systemError = inputFile.IsOpen() ? outputFile.error : inputFile.error;
        CloseFile(inputFile);
        OnStatus(kStatusZlibError);
        return CodecResult::OpenError;
    }
    const int64_t length = FileLength(inputFile);
    inputLength = static_cast<int32_t>(length > 0 ? length : 0);

    // A failed initialisation shows up as a stream error from inflate.
    inflateInit_(this, kZlibInterfaceVersion, static_cast<int>(sizeof(z_stream)));

    if (!stopRequested) {
        while (LoadInput() != 0) {
            inflateResult = inflate(this, Z_NO_FLUSH);
            FlushOutput();
            if (inflateResult != Z_OK || FileFailed())
                break;
            OnProgress(PercentDone());
            if (stopRequested)
                break;
        }
    }

    // A failed read or write ends the run where it happened: the piece a
    // failed write left may be partly written, so writing it again could
    // repeat bytes, and an input that failed is not one that ended.
    while (!stopRequested && !FileFailed()) {
        inflateResult = inflate(this, Z_FINISH);
        if (FlushOutput() == 0)
            break;
        if (inflateResult != Z_OK)
            break;
    }

    // The stream ends where its container's file ends: bytes after it are
    // no part of what was packed, so the file is not the one packed.
    if (inflateResult == Z_STREAM_END && !stopRequested && !FileFailed() && LoadInput() != 0)
        inflateResult = Z_DATA_ERROR;

    OnProgress(PercentDone());
    inflateEnd(this);

    // The output is closed before the outcome is told: only a close that
    // succeeds lets the result say the output is complete.
    CloseFile(inputFile);
    CodecResult result = FileFailed() ? fileFailure : FromZlib(inflateResult);
    if (!CloseFile(outputFile) && result == CodecResult::Ok) {
        result = CodecResult::WriteError;
        systemError = outputFile.error;
    }

    if (stopRequested) {
        OnStatus(kStatusUserAbort);
        return CodecResult::Stopped;
    }
    OnStatus(result == CodecResult::Ok ? kStatusSuccess : kStatusZlibError);
    return result;
}

unsigned CompressedFileCodec::LoadInput()
{
    if (avail_in != 0)
        return avail_in;
    next_in = inputBuffer;
    const int32_t count = ReadSome(inputFile, inputBuffer, kBufferSize);
    if (count < 0) {
        fileFailure = CodecResult::ReadError;
        systemError = inputFile.error;
        return 0;
    }
    avail_in = static_cast<uInt>(count);
    return avail_in;
}

unsigned CompressedFileCodec::FlushOutput()
{
    const unsigned count = kBufferSize - avail_out;
    if (count == 0)
        return 0;
    if (!WriteAll(outputFile, outputBuffer, count)) {
        fileFailure = CodecResult::WriteError;
        systemError = outputFile.error;
        return 0;
    }
    next_out = outputBuffer;
    avail_out = kBufferSize;
    OnOutput(outputBuffer, count);
    return count;
}

bool CompressedFileCodec::FileFailed() const
{
    return fileFailure != CodecResult::Ok;
}

int CompressedFileCodec::PercentDone() const
{
    constexpr int32_t kLargeInput = 10000000;
    const uint32_t consumed = static_cast<uint32_t>(total_in);
    if (inputLength == 0)
        return 100;
    // Dividing the length first keeps the product within 32 bits.
    if (inputLength > kLargeInput)
        return static_cast<int>(consumed / static_cast<uint32_t>(inputLength / 100));
    return static_cast<int>(consumed * 100u / static_cast<uint32_t>(inputLength));
}

namespace {

// The codec has no virtual destructor; the one InflateFile makes is of this
// final type, so deleting it destroys exactly what was built.
struct InflateFileCodec final : CompressedFileCodec {
};

} // namespace

CodecResult InflateFile(const char *inputPath, const char *outputPath)
{
    InflateFileCodec *codec = new (std::nothrow) InflateFileCodec;
    if (codec == nullptr)
        return CodecResult::OutOfMemory;
    const CodecResult result = codec->DecompressFile(inputPath, outputPath);
    delete codec;
    return result;
}

}  // namespace plugsetup
