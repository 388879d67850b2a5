#include "unpack.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <set>

#include "container_file.h"
#include "host_files.h"
#include "merge_data_file.h"
#include "record_time.h"

namespace {

// Only called on an image that passed CheckMergeDataFile.
FileRecord RecordAt(const std::vector<unsigned char> &image, uint32_t index)
{
    FileRecord record;
    memcpy(&record, image.data() + sizeof(MergeDataFile) + sizeof(FileRecord) * index, sizeof record);
    return record;
}

uint32_t FileCount(const std::vector<unsigned char> &image)
{
    MergeDataFile header;
    memcpy(&header, image.data(), sizeof header);
    return header.fileCount;
}

std::string FoldCase(const char *name)
{
    std::string folded = name;
    for (char &c : folded)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return folded;
}

std::string RecordProblem(uint32_t index, const char *name, const char *problem)
{
    return "record " + std::to_string(index) + " (\"" + name + "\"): " + problem;
}

} // namespace

std::string CheckForExtraction(const std::vector<unsigned char> &image, const std::string &folderPrefix)
{
    uint32_t badRecord = 0;
    const MergeCheck check = CheckMergeDataFile(image.data(), image.size(), folderPrefix.size(), &badRecord);
    if (check != MergeCheck::Ok) {
        const bool namesRecord = check == MergeCheck::NameNotBare || check == MergeCheck::PathTooLong ||
                                 check == MergeCheck::SizeHighNotZero || check == MergeCheck::BodyOutsideImage;
        if (namesRecord)
            return RecordProblem(badRecord, RecordAt(image, badRecord).fileName, MergeCheckMessage(check));
        return MergeCheckMessage(check);
    }

    std::set<std::string> seen;
    const uint32_t count = FileCount(image);
    for (uint32_t i = 0; i < count; ++i) {
        const FileRecord record = RecordAt(image, i);
        if (record.sizeLow == 0)
            return RecordProblem(i, record.fileName, "the file is empty, which the installer refuses.");
        if (!seen.insert(FoldCase(record.fileName)).second)
            return RecordProblem(i, record.fileName, "a file of this name is carried twice.");
        if (PathExists(folderPrefix + record.fileName))
            return RecordProblem(i, record.fileName, "the file already exists in the folder; nothing is replaced.");
    }
    return std::string();
}

bool ExtractImage(const std::vector<unsigned char> &image, const std::string &folderPrefix, std::string &error)
{
    if (!EnsureFolder(folderPrefix, error))
        return false;
    const uint32_t count = FileCount(image);
    size_t bodyOffset = sizeof(MergeDataFile) + sizeof(FileRecord) * count;
    for (uint32_t i = 0; i < count; ++i) {
        const FileRecord record = RecordAt(image, i);
        const FileTimes times = {record.creationTime, record.lastAccessTime, record.lastWriteTime};
        if (!CreateCarriedFile(folderPrefix + record.fileName, image.data() + bodyOffset, record.sizeLow, times,
                               error)) {
            for (uint32_t j = i; j-- > 0;)
                remove((folderPrefix + RecordAt(image, j).fileName).c_str());
            return false;
        }
        bodyOffset += record.sizeLow;
    }
    return true;
}

bool UnpackContainer(const std::string &streamPath, const std::string &folder, std::string &error)
{
    std::vector<unsigned char> image;
    std::string prefix;
    if (!FolderPrefix(folder, prefix, error) || !LoadContainerImage(streamPath, image, error))
        return false;
    error = CheckForExtraction(image, prefix);
    if (!error.empty()) {
        error = streamPath + " is refused: " + error;
        return false;
    }
    return ExtractImage(image, prefix, error);
}
