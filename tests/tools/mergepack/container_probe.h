// Reading back what a packed container holds.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "merge_data_file.h"

inline uint64_t Ticks(RecordTime time)
{
    return (static_cast<uint64_t>(time.high) << 32) | time.low;
}

inline FileRecord RecordOf(const std::vector<unsigned char> &image, uint32_t index)
{
    FileRecord record;
    memcpy(&record, image.data() + sizeof(MergeDataFile) + sizeof(FileRecord) * index, sizeof record);
    return record;
}
