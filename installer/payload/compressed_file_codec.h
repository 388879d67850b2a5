// File-to-file zlib decompression through two 4 KiB buffers, so that memory
// use does not grow with the payload.
#pragma once

#include <cstdint>
#include <cstdio>

#include <zlib.h>

// Extra result codes beside zlib's.
inline constexpr int kCodecWriteError = -1;
inline constexpr int kCodecStopped = -7;

class CompressedFileCodec : public z_stream {
public:
    CompressedFileCodec();

    virtual void OnProgress(int percent);
    virtual void OnStatus(const char *text);

    int DecompressFile(const char *inputPath, const char *outputPath);

    int stopRequested;
    FILE *inputFile;
    FILE *outputFile;
    int32_t inputLength;
    int result;
    unsigned char inputBuffer[4096];
    unsigned char outputBuffer[4096];

    unsigned LoadInput();
    unsigned FlushOutput();
    int PercentDone() const;
};

// 0 when the whole stream was written to outputPath; nonzero otherwise.
int InflateFile(const char *inputPath, const char *outputPath);
