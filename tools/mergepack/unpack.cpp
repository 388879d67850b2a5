/*
 * Extracts a container held in memory as a header, a table of records and then the file bodies.
 * UnpackContainer resolves the folder, loads the image and has it checked before ExtractImage
 * writes anything. Both the check and the extraction walk the records by index, and the extraction
 * also keeps a running offset into the bodies.
 */
#include "unpack.h"

#include <cstring>

#include "host_files.h"
#include "merge_data_file.h"
#include "printable_name.h"
#include "record_time.h"

using namespace plugsetup;

namespace {

// Only called on an image that passed CheckMergeDataFile.
FileRecord RecordAt(const std::vector<unsigned char> &image, uint32_t index)
{
    FileRecord record;
    // Copied out because the byte vector promises no alignment for a FileRecord at this offset.
    memcpy(&record, image.data() + sizeof(MergeDataFile) + sizeof(FileRecord) * index, sizeof record);
    return record;
}

uint32_t FileCount(const std::vector<unsigned char> &image)
{
    MergeDataFile header;
    memcpy(&header, image.data(), sizeof header);
    return header.fileCount;
}

} // namespace

std::string CheckForExtraction(const LoadedContainer &loaded, const std::string &folderPrefix)
{
    uint32_t badRecord = 0;
    const MergeCheck check = ContainerVerdict(loaded, folderPrefix.size(), badRecord);
    if (check != MergeCheck::Ok)
        return VerdictText(loaded, check, badRecord);

    // The verdict above comes first because FileCount and RecordAt read the image without bounds
    // checks of their own.
    const uint32_t count = FileCount(loaded.image);
    for (uint32_t i = 0; i < count; ++i) {
        const FileRecord record = RecordAt(loaded.image, i);
        if (CarriedFileExists(folderPrefix, record.fileName))
            return "record " + std::to_string(i) + " (" + QuotedName(record.fileName) +
                   "): the file already exists in the folder; nothing is replaced.";
    }
    return std::string();
}

bool ExtractImage(const std::vector<unsigned char> &image, const std::string &folderPrefix, std::string &error)
{
    if (!EnsureFolder(folderPrefix, error))
        return false;
    const uint32_t count = FileCount(image);
    // The first body starts right after the last record.
    size_t bodyOffset = sizeof(MergeDataFile) + sizeof(FileRecord) * count;
    for (uint32_t i = 0; i < count; ++i) {
        const FileRecord record = RecordAt(image, i);
        const FileTimes times = {record.creationTime, record.lastAccessTime, record.lastWriteTime};
        if (!CreateCarriedFile(folderPrefix, record.fileName, image.data() + bodyOffset, record.sizeLow, times,
                               error)) {
            // Undoes the files before record i, newest first: a failure at record 2 removes 1,
            // then 0. Testing j before the decrement lets the unsigned counter stop at 0, and a
            // failure at record 0 removes nothing.
            for (uint32_t j = i; j-- > 0;)
                RemoveCarriedFile(folderPrefix, RecordAt(image, j).fileName);
            return false;
        }
        // Bodies lie back to back in record order, so each size leads to the next body.
        bodyOffset += record.sizeLow;
    }
    return true;
}

bool UnpackContainer(const std::string &streamPath, const std::string &folder, std::string &error)
{
    LoadedContainer loaded;
    std::string prefix;
    // The folder is resolved first, so an unusable one ends the command before the stream is
    // loaded; whichever call fails leaves its reason in error.
    if (!FolderPrefix(folder, prefix, error) || !LoadContainerImage(streamPath, loaded, error))
        return false;
    error = CheckForExtraction(loaded, prefix);
    if (!error.empty()) {
        error = streamPath + " is refused: " + error;
        return false;
    }
    return ExtractImage(loaded.image, prefix, error);
}
