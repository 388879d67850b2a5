// File-to-file zlib decompression through two 4 KiB buffers, so that memory
// use does not grow with the payload.
#pragma once

#include <cstdint>
#include <cstdio>

#include <zlib.h>

// Extra result codes beside zlib's.
inline constexpr int kCodecWriteError = -1;
inline constexpr int kCodecStopped = -7;
// Either file could not be opened: zlib's own file-error code.
inline constexpr int kCodecOpenError = Z_ERRNO;
// The codec object itself could not be allocated.
inline constexpr int kCodecOutOfMemory = Z_MEM_ERROR;

// The object is the zlib stream it decompresses with. A derived codec may
// watch progress, or the decompressed bytes as each piece is written, and
// ask for a stop by setting stopRequested from OnProgress or OnOutput.
class CompressedFileCodec : public z_stream {
public:
    CompressedFileCodec();

    virtual void OnProgress(int percent);
    virtual void OnStatus(const char *text);
    virtual void OnOutput(const unsigned char *bytes, unsigned count);

    int DecompressFile(const char *inputPath, const char *outputPath);
#ifdef _WIN32
    // The same for paths in wide text, as the file system names them.
    int DecompressFile(const wchar_t *inputPath, const wchar_t *outputPath);
#endif

    int stopRequested;
    FILE *inputFile;
    FILE *outputFile;
    int32_t inputLength;
    int result;
    unsigned char inputBuffer[4096];
    unsigned char outputBuffer[4096];

    // The body of DecompressFile once it has tried to open both files.
    int DecompressOpenFiles();
    unsigned LoadInput();
    unsigned FlushOutput();
    int PercentDone() const;
};

// 0 when the whole stream was written to outputPath; nonzero otherwise.
int InflateFile(const char *inputPath, const char *outputPath);
