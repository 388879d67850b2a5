// The container check on arbitrary images: the whole check, the check that
// follows an image while it is inflated, and mergepack's listing. Any
// disagreement between them ends the run as a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "container_file.h"
#include "fuzz_require.h"
#include "listing.h"
#include "merge_data_file.h"
#include "merge_stream.h"

using namespace plugsetup;

namespace {

bool Accepted(MergeCheck check)
{
    // An empty record is refused only when the extraction reaches it.
    return check == MergeCheck::Ok || check == MergeCheck::EmptyFile;
}

bool Printable(const std::string &text)
{
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte >= 0x7F)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    uint32_t badRecord = 0;
    const MergeCheck whole = CheckMergeDataFile(data, size, 0, &badRecord);
    if (size >= sizeof(MergeDataFile) && MergeCheckNamesRecord(whole)) {
        uint32_t fileCount;
        memcpy(&fileCount, data, sizeof fileCount);
        Require(badRecord < fileCount);
    }
    // A longer folder only refuses more.
    const size_t folderLength = size % 300;
    Require(Accepted(whole) || !Accepted(CheckMergeDataFile(data, size, folderLength, nullptr)));

    // The check made while inflating, in pieces of a size the input picks.
    const size_t piece = 1 + size % 509;
    MergeStream stream;
    for (size_t at = 0; at < size && FeedMergeStream(stream, data + at, std::min(piece, size - at)); at += piece) {
    }
    if (stream.refusal != MergeCheck::Ok)
        Require(!Accepted(whole));
    if (Accepted(whole))
        Require(MergeStreamKnowsLength(stream) && stream.declaredLength == size);

    LoadedContainer loaded;
    loaded.image.assign(data, data + size);
    loaded.refusal = stream.refusal;
    loaded.badRecord = stream.badRecord;
    Require(Printable(DescribeContainer(loaded)));
    return 0;
}
