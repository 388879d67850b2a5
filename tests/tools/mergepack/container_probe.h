// Reading back what a packed container holds.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "merge_data_file.h"

inline uint64_t Ticks(plugsetup::RecordTime time)
{
    return (static_cast<uint64_t>(time.high) << 32) | time.low;
}

inline plugsetup::FileRecord RecordOf(const std::vector<unsigned char> &image, uint32_t index)
{
    plugsetup::FileRecord record;
    memcpy(&record, image.data() + sizeof(plugsetup::MergeDataFile) + sizeof(plugsetup::FileRecord) * index, sizeof record);
    return record;
}
