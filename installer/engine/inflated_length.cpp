/*
 * Learns the length a container declares from its first pieces and compares it with the size on
 * disk, so that an overlong file is refused before anything reads it whole.
 */
#include "inflated_length.h"

#include "merge_stream.h"

namespace plugsetup {

MergeCheck CheckInflatedLength(HANDLE file, uint32_t &badRecord)
{
    badRecord = 0;
    LARGE_INTEGER size;
    // Unreadable, the file fails the whole read that follows, which reports.
    if (!GetFileSizeEx(file, &size))
        return MergeCheck::Ok;
    if (uint64_t(size.QuadPart) > kLongestImage)
        return MergeCheck::LongerThanDeclared;
    const uint64_t length = uint64_t(size.QuadPart);

    MergeStream stream;
    unsigned char piece[4096];
    DWORD read = 0;
    // A file that ends early leaves the loop with the length still unknown, and the answer is then
    // Ok.
    while (!MergeStreamKnowsLength(stream) && ReadFile(file, piece, sizeof piece, &read, nullptr) && read > 0) {
        if (!FeedMergeStream(stream, piece, read)) {
            badRecord = stream.badRecord;
            return stream.refusal;
        }
    }
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    if (MergeStreamKnowsLength(stream) && length > stream.declaredLength)
        return MergeCheck::LongerThanDeclared;
    return MergeCheck::Ok;
}

}  // namespace plugsetup
