/*
 * Checks a container image piece by piece as its bytes arrive in order, with the caller's
 * MergeStream holding all the state. FeedMergeStream gathers the header and then each record
 * through Fill, however the pieces are cut. A completed header goes to TakeHeader, which sets the
 * table's end, and a completed record to TakeRecord, which adds its body size to the declared
 * length. Body bytes are only counted. The first refusal is stored in the stream and ends the work
 * for good.
 */
#include "merge_stream.h"

#include <algorithm>
#include <cstring>

namespace plugsetup {

namespace {

constexpr uint64_t kHeaderSize = sizeof(MergeDataFile);
constexpr uint64_t kRecordSize = sizeof(FileRecord);

// Returns false so that a caller can record the refusal and leave in one statement.
bool Refuse(MergeStream &stream, MergeCheck check, uint32_t record)
{
    stream.refusal = check;
    stream.badRecord = record;
    return false;
}

// The header has just passed: it fixes where the table ends.
bool TakeHeader(MergeStream &stream)
{
    stream.tableEnd = kHeaderSize + kRecordSize * stream.header.fileCount;
    stream.declaredLength = stream.tableEnd;
    // The table then ends at 264, where it starts, so no record is looked for.
    if (stream.header.fileCount == 0)
        return true;
    if (memchr(stream.header.mainFileName, '\0', sizeof stream.header.mainFileName) == nullptr)
        return Refuse(stream, MergeCheck::MainNameNotTerminated, 0);
    if (stream.tableEnd > kLongestImage)
        return Refuse(stream, MergeCheck::TableOutsideImage, 0);
    if (stream.header.fileCount > kMostRecords)
        return Refuse(stream, MergeCheck::TooManyFiles, 0);
    return true;
}

// Record `index` has just passed.
bool TakeRecord(MergeStream &stream, uint32_t index)
{
    // The destination folder plays no part here: length 0 leaves a name the full 259 characters.
    const MergeCheck check = CheckFileRecord(stream.record, 0);
    if (check != MergeCheck::Ok)
        return Refuse(stream, check, index);
    stream.declaredLength += stream.record.sizeLow;
    if (stream.declaredLength > kLongestImage)
        return Refuse(stream, MergeCheck::BodyOutsideImage, index);
    return true;
}

// Copies the part of [bytes, bytes + count), which starts at image offset
// `at`, that falls into the field [fieldStart, fieldStart + fieldSize).
// True when that part completes the field.
bool Fill(void *field, uint64_t fieldStart, size_t fieldSize, uint64_t at, const unsigned char *bytes, size_t count)
{
    // Offsets count from the start of the image. For record 0, at 264 to 560, a first piece of 300
    // bytes gives 36 bytes, and the next piece, starting at 300, gives the other 260 and completes
    // it.
    const uint64_t from = std::max(at, fieldStart);
    const uint64_t to = std::min(at + count, fieldStart + fieldSize);
    if (from >= to)
        return false;
    memcpy(static_cast<unsigned char *>(field) + (from - fieldStart), bytes + (from - at), to - from);
    return to == fieldStart + fieldSize;
}

} // namespace

bool FeedMergeStream(MergeStream &stream, const unsigned char *bytes, size_t count)
{
    if (stream.refusal != MergeCheck::Ok)
        return false;
    const uint64_t at = stream.seen;
    stream.seen += count;
    if (at < kHeaderSize && Fill(&stream.header, 0, sizeof stream.header, at, bytes, count) && !TakeHeader(stream))
        return false;
    // Past this point the header is complete, so tableEnd holds its real value and not the initial
    // 0.
    if (stream.seen <= kHeaderSize)
        return true;

    // Every record that these bytes reach into, in table order.
    const uint64_t tableSeenEnd = std::min(stream.seen, stream.tableEnd);
    // One piece may finish a record, hold several whole ones and begin another. A single record
    // buffer is enough, because bytes come in order and each record is judged before the next
    // overwrites it.
    for (uint64_t offset = std::max(at, kHeaderSize); offset < tableSeenEnd;) {
        const uint32_t index = static_cast<uint32_t>((offset - kHeaderSize) / kRecordSize);
        const uint64_t recordStart = kHeaderSize + kRecordSize * index;
        if (Fill(&stream.record, recordStart, sizeof stream.record, at, bytes, count) && !TakeRecord(stream, index))
            return false;
        offset = recordStart + kRecordSize;
    }
    if (MergeStreamKnowsLength(stream) && stream.seen > stream.declaredLength)
        return Refuse(stream, MergeCheck::LongerThanDeclared, 0);
    return true;
}

bool MergeStreamKnowsLength(const MergeStream &stream)
{
    // The header test matters for a fresh stream, where seen and tableEnd are both 0 and the first
    // comparison alone would hold.
    return stream.seen >= stream.tableEnd && stream.seen >= kHeaderSize;
}

}  // namespace plugsetup
