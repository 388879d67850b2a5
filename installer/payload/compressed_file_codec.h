// File-to-file zlib decompression through two 4 KiB buffers, so that memory
// use does not grow with the payload. The files are read and written with
// the system's own calls, each result checked: the two buffers are the only
// ones between the files and zlib.
#pragma once

#include <cstdint>

#include <zlib.h>

#include "unbuffered_file.h"

namespace plugsetup {

// Extra result codes beside zlib's.
inline constexpr int kCodecWriteError = -1;
inline constexpr int kCodecStopped = -7;
// Reading the input failed: the input is unreadable, not the stream damaged.
inline constexpr int kCodecReadError = -9;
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
    UnbufferedFile inputFile;
    UnbufferedFile outputFile;
    int32_t inputLength;
    int result;
    // The system's code for the failure behind kCodecOpenError,
    // kCodecReadError or kCodecWriteError (errno, or GetLastError on
    // Windows); 0 after any other result.
    unsigned long systemError;
    unsigned char inputBuffer[4096];
    unsigned char outputBuffer[4096];

    // The body of DecompressFile once it has tried to open both files.
    int DecompressOpenFiles();
    // 0 at the end of the input, and after a failed read (result tells).
    unsigned LoadInput();
    // 0 when there was nothing to write, and after a failed write.
    unsigned FlushOutput();
    int PercentDone() const;
    bool FileFailed() const;
};

// 0 when the whole stream was written to outputPath; nonzero otherwise.
int InflateFile(const char *inputPath, const char *outputPath);

}  // namespace plugsetup
