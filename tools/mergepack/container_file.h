// Reading a carried stream back into a container image with the installer's
// own codec, and packing files into a stream.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "merge_data_file.h"

// An inflated container, or as much of it as was inflated before its layout
// refused it (then `refusal` says why and `badRecord` where).
struct LoadedContainer {
    std::vector<unsigned char> image;
    plugsetup::MergeCheck refusal = plugsetup::MergeCheck::Ok;
    uint32_t badRecord = 0;
};

// Inflates the stream in `streamPath` through a temporary file as the
// installer does, stopping where the installer stops, so neither the file
// nor the image grows past what the container declares; the temporary file
// is always removed. False only when the stream cannot be inflated at all.
bool LoadContainerImage(const std::string &streamPath, LoadedContainer &loaded, std::string &error);

// The installer's verdict: the refusal met while inflating, else the reader's
// check of the whole image for a folder of `folderLength` characters.
plugsetup::MergeCheck ContainerVerdict(const LoadedContainer &loaded, size_t folderLength, uint32_t &badRecord);

// The verdict as a sentence, naming the record it is about.
std::string VerdictText(const LoadedContainer &loaded, plugsetup::MergeCheck check, uint32_t badRecord);

// Reads the files, checks them as the installer's reader would and writes
// one zlib stream to `outPath`. Sizes are checked before any file is read.
// With `fixedTime` every carried file gets that time as all three of its
// stamps, not its own: the stream then depends on the files' bytes alone.
bool PackFiles(const std::string &outPath, const std::string &mainName, const std::vector<std::string> &paths,
               std::string &error, const std::optional<plugsetup::RecordTime> &fixedTime = std::nullopt);
