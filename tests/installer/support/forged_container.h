// Container images written byte by byte, as a packaging step would write
// them, damaged ones included.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Container bytes as a packaging step would write them.
struct ForgedFile {
    std::string name;
    uint32_t sizeLow;
    std::string body;
};

inline std::string ForgeContainer(const std::vector<ForgedFile> &files, const std::string &mainName)
{
    std::string image(264, '\0');
    uint32_t count = uint32_t(files.size());
    std::memcpy(&image[0], &count, 4);
    std::memcpy(&image[4], mainName.c_str(), mainName.size());
    for (const ForgedFile &file : files) {
        std::string record(296, '\0');
        record[4] = 1;  // a nonzero creation time
        std::memcpy(&record[32], &file.sizeLow, 4);
        std::memcpy(&record[36], file.name.c_str(), file.name.size());
        image += record;
    }
    for (const ForgedFile &file : files)
        image += file.body;
    return image;
}
