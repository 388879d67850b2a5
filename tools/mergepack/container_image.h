// Building the inflated container image (header, record table, bodies) and
// the packer's checks on what it is asked to carry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record_time.h"

struct CarriedFile {
    std::string name;
    std::vector<unsigned char> body;
    FileTimes times;
};

// Lays the files out in the given order, index = position, sizeHigh = 0,
// names zero-filled. No checks beyond what the layout needs: false (and
// nothing built) when a name does not fit its 260-byte field with its
// terminator or a body is 4 GB or more.
bool BuildContainerImage(const std::string &mainName, const std::vector<CarriedFile> &files,
                         std::vector<unsigned char> &image);

// What a packer must refuse: no files, an empty file, and whatever the
// installer's reader refuses (a name carried twice, letter case aside, among
// them). Empty when the files may be packed; otherwise a sentence naming the
// offending file.
std::string CheckPackInput(const std::string &mainName, const std::vector<CarriedFile> &files);

struct PackedSize {
    std::string name;
    uint64_t bytes;
};

// What the sizes alone refuse, before any file is read: more files than a
// container carries (kMostRecords), a file of 4 GB or more, or files that with the header and table make a container longer than
// the reader's 32-bit length. Empty when they fit.
std::string CheckPackSizes(const std::vector<PackedSize> &sizes);
