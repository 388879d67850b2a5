// Inflating the carried stream into a container file, stopped as soon as the
// inflated bytes settle a refusal, so a small stream can never fill the disk
// past the length its own header and record table declare.
#pragma once

#include <cstdint>

#include "compressed_file_codec.h"
#include "merge_data_file.h"

namespace plugsetup {

struct MergeInflation {
    // Ok when the whole stream was inflated and nothing in it was refused;
    // Refused when the layout stopped it (see refusal); otherwise the
    // codec's result, as InflateFile returns it.
    CodecResult result;
    MergeCheck refusal;
    uint32_t badRecord;
    // The system's code behind a file error of the codec, as its
    // systemError holds it; 0 otherwise.
    unsigned long systemError = 0;
};

// InflateFile for a container: the output holds the inflated bytes up to the
// piece of at most 4 KiB in which a refusal showed.
MergeInflation InflateMergeDataFile(const char *inputPath, const char *outputPath);
#ifdef _WIN32
MergeInflation InflateMergeDataFile(const wchar_t *inputPath, const wchar_t *outputPath);
#endif

}  // namespace plugsetup
