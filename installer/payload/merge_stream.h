// Following a container image while it is being inflated, so that the
// inflation can stop as soon as the bytes seen so far settle a refusal: the
// image running past the length its header and record table declare, or a
// record that no reader accepts. Keeps the header, one record and a few
// counters, whatever the image's size.
#pragma once

#include <cstddef>
#include <cstdint>

#include "merge_data_file.h"

namespace plugsetup {

struct MergeStream {
    uint64_t seen = 0;
    MergeDataFile header = {};
    FileRecord record = {};
    // 264 + 296 x fileCount, once the header has passed.
    uint64_t tableEnd = 0;
    // The table's end plus every sizeLow seen so far: the declared length
    // once the whole table has passed.
    uint64_t declaredLength = 0;
    MergeCheck refusal = MergeCheck::Ok;
    uint32_t badRecord = 0;
};

// Takes the next `count` bytes of the image. False once the container is
// refused; `refusal` and `badRecord` then say why, as CheckMergeDataFile
// would (which refuses every image that begins with the bytes seen). A
// record's name is checked as for an empty folder, and an empty record or a
// header without files is left to the whole check, as the installer reports
// them itself.
bool FeedMergeStream(MergeStream &stream, const unsigned char *bytes, size_t count);

// True once the header and the whole table have passed: declaredLength is
// then the length the image must have.
bool MergeStreamKnowsLength(const MergeStream &stream);

}  // namespace plugsetup
