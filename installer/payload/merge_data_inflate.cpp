#include "merge_data_inflate.h"

#include <new>

#include "merge_stream.h"

namespace plugsetup {

namespace {

// Follows the container as each inflated piece is written; a refusal stops
// the codec at its next test, before the next piece is inflated.
struct MergeDataCodec final : CompressedFileCodec {
    MergeStream stream;

    void OnOutput(const unsigned char *bytes, unsigned count) override
    {
        if (!FeedMergeStream(stream, bytes, count))
            stopRequested = 1;
    }
};

template <typename Char>
MergeInflation Inflate(const Char *inputPath, const Char *outputPath)
{
    MergeDataCodec *codec = new (std::nothrow) MergeDataCodec;
    if (codec == nullptr)
        return {CodecResult::OutOfMemory, MergeCheck::Ok, 0};
    MergeInflation inflation = {codec->DecompressFile(inputPath, outputPath), codec->stream.refusal,
                                codec->stream.badRecord, codec->systemError};
    if (inflation.refusal != MergeCheck::Ok)
        inflation.result = CodecResult::Refused;
    delete codec;
    return inflation;
}

} // namespace

MergeInflation InflateMergeDataFile(const char *inputPath, const char *outputPath)
{
    return Inflate(inputPath, outputPath);
}

#ifdef _WIN32
MergeInflation InflateMergeDataFile(const wchar_t *inputPath, const wchar_t *outputPath)
{
    return Inflate(inputPath, outputPath);
}
#endif

}  // namespace plugsetup
