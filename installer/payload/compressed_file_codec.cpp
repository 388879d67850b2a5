#include "compressed_file_codec.h"

#include <new>

namespace plugsetup {

namespace {

constexpr unsigned kBufferSize = sizeof(CompressedFileCodec::inputBuffer);

// Written against the zlib 1.0 interface; zlib compares only the major digit.
constexpr const char *kZlibInterfaceVersion = "1.0";

constexpr const char *kStatusSuccess = "Success";
constexpr const char *kStatusUserAbort = "User Abort";
constexpr const char *kStatusZlibError = "Zlib Error";

} // namespace

CompressedFileCodec::CompressedFileCodec()
    : z_stream{}, stopRequested(0), inputLength(0), result(0), systemError(0)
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

int CompressedFileCodec::DecompressFile(const char *inputPath, const char *outputPath)
{
    // The output is not created when the input is missing.
    if (OpenForReading(inputFile, inputPath))
        CreateForWriting(outputFile, outputPath);
    return DecompressOpenFiles();
}

#ifdef _WIN32
int CompressedFileCodec::DecompressFile(const wchar_t *inputPath, const wchar_t *outputPath)
{
    if (OpenForReading(inputFile, inputPath))
        CreateForWriting(outputFile, outputPath);
    return DecompressOpenFiles();
}
#endif

int CompressedFileCodec::DecompressOpenFiles()
{
    result = Z_OK;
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
        CloseFile(outputFile);
        result = kCodecOpenError;
        OnStatus(kStatusZlibError);
        return result;
    }
    const int64_t length = FileLength(inputFile);
    inputLength = static_cast<int32_t>(length > 0 ? length : 0);

    // A failed initialisation shows up as a stream error from inflate.
    inflateInit_(this, kZlibInterfaceVersion, static_cast<int>(sizeof(z_stream)));

    if (!stopRequested) {
        while (LoadInput() != 0) {
            result = inflate(this, Z_NO_FLUSH);
            FlushOutput();
            if (result != Z_OK)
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
        result = inflate(this, Z_FINISH);
        if (FlushOutput() == 0)
            break;
        if (result != Z_OK)
            break;
    }

    // zlib 1.0 refused the call after a dictionary request as a stream error;
    // later versions repeat the request. No dictionary is ever supplied, so
    // both end the same way.
    if (result == Z_NEED_DICT)
        result = Z_STREAM_ERROR;

    OnProgress(PercentDone());
    inflateEnd(this);

    // The output is closed before the outcome is told: only a close that
    // succeeds lets the result say the output is complete.
    CloseFile(inputFile);
    if (!CloseFile(outputFile) && (result == Z_OK || result == Z_STREAM_END)) {
        result = kCodecWriteError;
        systemError = outputFile.error;
    }

    if (stopRequested) {
        OnStatus(kStatusUserAbort);
    } else if (result != Z_OK && result != Z_STREAM_END) {
        OnStatus(kStatusZlibError);
    } else {
        OnStatus(kStatusSuccess);
        result = Z_OK;
    }
    return stopRequested ? kCodecStopped : result;
}

unsigned CompressedFileCodec::LoadInput()
{
    if (avail_in != 0)
        return avail_in;
    next_in = inputBuffer;
    const int32_t count = ReadSome(inputFile, inputBuffer, kBufferSize);
    if (count < 0) {
        result = kCodecReadError;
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
        result = kCodecWriteError;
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
    return result == kCodecReadError || result == kCodecWriteError;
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

int InflateFile(const char *inputPath, const char *outputPath)
{
    InflateFileCodec *codec = new (std::nothrow) InflateFileCodec;
    if (codec == nullptr)
        return kCodecOutOfMemory;
    const int result = codec->DecompressFile(inputPath, outputPath);
    delete codec;
    return result;
}

}  // namespace plugsetup
