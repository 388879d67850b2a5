/*
 * Turns named file bodies into one contiguous byte image: a zero-filled header, a table of
 * fixed-size records, then the bodies back to back. CheckPackSizes works from lengths alone, so it
 * can refuse a set before the bodies are loaded. CheckPackInput needs the bodies: it makes a trial
 * image with BuildContainerImage and hands it to CheckMergeDataFile, so most rules stay in that
 * one check. The functions share no state, and the order of the files carries through to both
 * records and bodies.
 */
#include "container_image.h"

#include <cstdint>
#include <cstring>

#include "printable_name.h"

using namespace plugsetup;

namespace {

constexpr size_t kNameField = sizeof(FileRecord::fileName);

// Strictly less, so the zero-filled field keeps a terminator: in 260 bytes a name of 259 fits and
// one of 260 does not. A NUL inside the name would end it early when the field is read as a C
// string.
bool FitsNameField(const std::string &name)
{
    return name.size() < kNameField && name.find('\0') == std::string::npos;
}

void AppendBytes(std::vector<unsigned char> &image, const void *data, size_t size)
{
    const unsigned char *bytes = static_cast<const unsigned char *>(data);
    image.insert(image.end(), bytes, bytes + size);
}


} // namespace

bool BuildContainerImage(const std::string &mainName, const std::vector<CarriedFile> &files,
                         std::vector<unsigned char> &image)
{
    if (!FitsNameField(mainName) || files.size() > UINT32_MAX)
        return false;
    // Each file is tested before the image is cleared, so a refusal leaves the caller's old
    // contents in place.
    for (const CarriedFile &file : files) {
        if (!FitsNameField(file.name) || file.body.size() > UINT32_MAX)
            return false;
    }

    image.clear();
    MergeDataFile header{};
    header.fileCount = static_cast<uint32_t>(files.size());
    memcpy(header.mainFileName, mainName.data(), mainName.size());
    AppendBytes(image, &header, sizeof header);

    for (size_t i = 0; i < files.size(); ++i) {
        const CarriedFile &file = files[i];
        FileRecord record{};
        record.index = static_cast<uint32_t>(i);
        record.creationTime = file.times.creation;
        record.lastAccessTime = file.times.lastAccess;
        record.lastWriteTime = file.times.lastWrite;
        record.sizeHigh = 0;
        record.sizeLow = static_cast<uint32_t>(file.body.size());
        memcpy(record.fileName, file.name.data(), file.name.size());
        AppendBytes(image, &record, sizeof record);
    }
    // The bodies need a pass of their own because the whole table comes first. No offset is filled
    // in; a body's place follows from the sizes of those before it.
    for (const CarriedFile &file : files)
        AppendBytes(image, file.body.data(), file.body.size());
    return true;
}

std::string CheckPackInput(const std::string &mainName, const std::vector<CarriedFile> &files)
{
    if (files.empty())
        return "Nothing to pack: give at least one file.";
    if (!FitsNameField(mainName))
        return "The main component's name " + QuotedName(mainName) + " is longer than 259 characters.";

    for (const CarriedFile &file : files) {
        if (!FitsNameField(file.name))
            return QuotedName(file.name) + ": the name is longer than 259 characters.";
        if (file.body.empty())
            return QuotedName(file.name) + ": an empty file cannot be carried.";
        if (file.body.size() > UINT32_MAX)
            return QuotedName(file.name) + ": a carried file must be smaller than 4 GB.";
    }

    std::vector<unsigned char> image;
    if (!BuildContainerImage(mainName, files, image))
        return "The files do not fit a container.";
    // Record i was built from files[i], so the index the check reports also picks the file to
    // name.
    uint32_t badRecord = 0;
    const MergeCheck check = CheckMergeDataFile(image.data(), image.size(), 0, &badRecord);
    if (check == MergeCheck::Ok)
        return std::string();
    if (MergeCheckNamesRecord(check))
        return QuotedName(files[badRecord].name) + ": " + MergeCheckMessage(check);
    if (check == MergeCheck::MainNameNotCarried)
        return QuotedName(mainName) + ": " + MergeCheckMessage(check);
    return MergeCheckMessage(check);
}

std::string CheckPackSizes(const std::vector<PackedSize> &sizes)
{
    if (sizes.size() > kMostRecords)
        return std::to_string(sizes.size()) + " files given; a container carries at most " +
               std::to_string(kMostRecords) + ".";
    // Summed in 64 bits: two files of 3 GiB pass the per-file test, and a 32-bit sum would wrap
    // their 6 GiB to 2 GiB.
    uint64_t length = sizeof(MergeDataFile) + sizeof(FileRecord) * static_cast<uint64_t>(sizes.size());
    for (const PackedSize &size : sizes) {
        if (size.bytes > UINT32_MAX)
            return QuotedName(size.name) + ": a carried file must be smaller than 4 GB.";
        length += size.bytes;
    }
    if (length > kLongestImage)
        return "The files make a container of " + std::to_string(length) + " bytes; the installer reads at most " +
               std::to_string(kLongestImage) + ".";
    return std::string();
}
