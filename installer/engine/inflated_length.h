// The inflated container's length checked against the length its header and
// record table declare, before the worker reads the container whole.
#pragma once

#include <windows.h>

#include <cstdint>

#include "merge_data_file.h"

namespace plugsetup {

// Reads the header and the table of the open file in 4 KiB pieces and leaves
// the file position at its start again. Refuses a file longer than its layout
// declares (or than 32 bits can count) and a table the reader refuses; Ok
// otherwise, leaving a file shorter than its layout to the whole check.
MergeCheck CheckInflatedLength(HANDLE file, uint32_t &badRecord);

}  // namespace plugsetup
