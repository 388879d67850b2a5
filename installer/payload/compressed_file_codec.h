// File-to-file zlib decompression through two 4 KiB buffers, so that memory
// use does not grow with the payload. The files are read and written with
// the system's own calls, each result checked: the two buffers are the only
// ones between the files and zlib.
#pragma once

#include <cstdint>

#include <zlib.h>

#include "unbuffered_file.h"

namespace plugsetup {

// How a decompression ended. Each outcome has a value of its own, so that a
// file that could not be opened is told from one that could not be written.
enum class CodecResult {
    Ok,
    // zlib's verdicts on the stream.
    DataError,       // not a zlib stream, or one whose data or check is wrong
    StreamCutShort,  // the input ended before the stream did (an empty one too)
    StreamError,     // a stream zlib cannot go on with (a preset dictionary)
    // This machine's: the files, memory, or the caller.
    OutOfMemory,     // zlib's state, or the codec object itself
    OpenError,       // either file could not be opened
    ReadError,       // reading the input failed: unreadable, not damaged
    WriteError,      // writing or closing the output failed
    Stopped,         // stopRequested was set
    // Only the container's inflation: its layout was refused on the way.
    Refused,
};

// The outcome's name, for messages of the tools.
const char *CodecResultName(CodecResult result);

// The object is the zlib stream it decompresses with. A derived codec may
// watch progress, or the decompressed bytes as each piece is written, and
// ask for a stop by setting stopRequested from OnProgress or OnOutput.
class CompressedFileCodec : public z_stream {
public:
    CompressedFileCodec();

    virtual void OnProgress(int percent);
    virtual void OnStatus(const char *text);
    virtual void OnOutput(const unsigned char *bytes, unsigned count);

    CodecResult DecompressFile(const char *inputPath, const char *outputPath);
#ifdef _WIN32
    // The same for paths in wide text, as the file system names them.
    CodecResult DecompressFile(const wchar_t *inputPath, const wchar_t *outputPath);
#endif

    int stopRequested;
    UnbufferedFile inputFile;
    UnbufferedFile outputFile;
    int32_t inputLength;
    // zlib's last answer while the stream is inflated.
    int inflateResult;
    // ReadError or WriteError once a file call failed; Ok until then.
    CodecResult fileFailure;
    // The system's code for the failure behind OpenError, ReadError or
    // WriteError (errno, or GetLastError on Windows); 0 after any other
    // result.
    unsigned long systemError;
    unsigned char inputBuffer[4096];
    unsigned char outputBuffer[4096];

    // The body of DecompressFile once it has tried to open both files.
    CodecResult DecompressOpenFiles();
    // 0 at the end of the input, and after a failed read (fileFailure tells).
    unsigned LoadInput();
    // 0 when there was nothing to write, and after a failed write.
    unsigned FlushOutput();
    int PercentDone() const;
    bool FileFailed() const;
};

// Ok when the whole stream was written to outputPath.
CodecResult InflateFile(const char *inputPath, const char *outputPath);

}  // namespace plugsetup
