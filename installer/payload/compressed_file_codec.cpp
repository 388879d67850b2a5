#include "compressed_file_codec.h"

#include <new>

#include <sys/stat.h>

namespace {

constexpr unsigned kBufferSize = sizeof(CompressedFileCodec::inputBuffer);

// Written against the zlib 1.0 interface; zlib compares only the major digit.
constexpr const char *kZlibInterfaceVersion = "1.0";

constexpr const char *kStatusSuccess = "Success";
constexpr const char *kStatusUserAbort = "User Abort";
constexpr const char *kStatusZlibError = "Zlib Error";

int32_t StreamLength(FILE *file)
{
    struct stat info;
    if (fstat(fileno(file), &info) != 0)
        return 0;
    return static_cast<int32_t>(info.st_size);
}

// Closes a stream; false when buffered bytes could not be written out.
bool CloseStream(FILE *&file)
{
    if (file == nullptr)
        return true;
    const bool closed = fclose(file) == 0;
    file = nullptr;
    return closed;
}

} // namespace

CompressedFileCodec::CompressedFileCodec()
    : z_stream{}, stopRequested(0), inputFile(nullptr), outputFile(nullptr), inputLength(0), result(0)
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
    inputFile = fopen(inputPath, "rb");
    if (inputFile != nullptr)
        outputFile = fopen(outputPath, "wb");
    return DecompressOpenFiles();
}

#ifdef _WIN32
int CompressedFileCodec::DecompressFile(const wchar_t *inputPath, const wchar_t *outputPath)
{
    inputFile = _wfopen(inputPath, L"rb");
    if (inputFile != nullptr)
        outputFile = _wfopen(outputPath, L"wb");
    return DecompressOpenFiles();
}
#endif

int CompressedFileCodec::DecompressOpenFiles()
{
    result = Z_OK;
    avail_in = 0;
    next_out = outputBuffer;
    avail_out = kBufferSize;
    stopRequested = 0;

    // A file that cannot be opened ends the call before zlib is involved.
    if (inputFile == nullptr || outputFile == nullptr) {
        CloseStream(inputFile);
        CloseStream(outputFile);
        result = kCodecOpenError;
        OnStatus(kStatusZlibError);
        return result;
    }
    inputLength = StreamLength(inputFile);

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

    while (!stopRequested) {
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

    // Bytes still held in the C library's buffer must reach the file before
    // the result can say the output is complete.
    if ((result == Z_OK || result == Z_STREAM_END) && fflush(outputFile) != 0)
        result = kCodecWriteError;

    OnProgress(PercentDone());
    inflateEnd(this);

    if (stopRequested) {
        OnStatus(kStatusUserAbort);
    } else if (result != Z_OK && result != Z_STREAM_END) {
        OnStatus(kStatusZlibError);
    } else {
        OnStatus(kStatusSuccess);
        result = Z_OK;
    }

    CloseStream(inputFile);
    if (!CloseStream(outputFile) && result == Z_OK)
        result = kCodecWriteError;

    return stopRequested ? kCodecStopped : result;
}

unsigned CompressedFileCodec::LoadInput()
{
    if (avail_in != 0)
        return avail_in;
    next_in = inputBuffer;
    avail_in = static_cast<uInt>(fread(inputBuffer, 1, kBufferSize, inputFile));
    return avail_in;
}

unsigned CompressedFileCodec::FlushOutput()
{
    const unsigned count = kBufferSize - avail_out;
    if (count == 0)
        return 0;
    // The stream's error flag keeps a failure seen: after one failed write the
    // C library may take later bytes into its buffer as if all were well.
    if (fwrite(outputBuffer, 1, count, outputFile) != count || ferror(outputFile)) {
        result = kCodecWriteError;
        return 0;
    }
    next_out = outputBuffer;
    avail_out = kBufferSize;
    OnOutput(outputBuffer, count);
    return count;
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
