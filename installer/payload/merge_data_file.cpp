#include "merge_data_file.h"

#include <cstring>

namespace {

constexpr size_t kNameField = 260;
constexpr uint64_t kHeaderSize = sizeof(MergeDataFile);
constexpr uint64_t kRecordSize = sizeof(FileRecord);
// Every path is built in a 260-byte buffer, so it holds 259 characters.
constexpr size_t kLongestPath = 259;

bool Terminated(const char *field)
{
    return memchr(field, '\0', kNameField) != nullptr;
}

// A bare name is joined to a folder unchanged: it must neither climb out of
// the folder nor name a drive, a sub-folder or a stream of another file.
bool BareName(const char *name)
{
    if (name[0] == '\0' || strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
        return false;
    return strpbrk(name, "\\/:") == nullptr;
}

MergeCheck CheckRecord(const FileRecord &record, size_t folderLength)
{
    if (!Terminated(record.fileName))
        return MergeCheck::NameNotTerminated;
    if (!BareName(record.fileName))
        return MergeCheck::NameNotBare;
    if (folderLength > kLongestPath || strlen(record.fileName) > kLongestPath - folderLength)
        return MergeCheck::PathTooLong;
    if (record.sizeHigh != 0)
        return MergeCheck::SizeHighNotZero;
    return MergeCheck::Ok;
}

struct CheckText {
    MergeCheck check;
    const char *text;
};

constexpr CheckText kCheckTexts[] = {
    {MergeCheck::Ok, "The data file is valid."},
    {MergeCheck::ShorterThanHeader, "The data file is shorter than its header."},
    {MergeCheck::NoFiles, "The data file holds no files."},
    {MergeCheck::TableOutsideImage, "The file table runs past the end of the data file."},
    {MergeCheck::BodyOutsideImage, "A file's data runs past the end of the data file."},
    {MergeCheck::MainNameNotTerminated, "The main component's name is not terminated."},
    {MergeCheck::NameNotTerminated, "A file name is not terminated."},
    {MergeCheck::NameNotBare,
     "A file name is not a bare file name: it is empty, \".\" or \"..\", or contains \\, / or :."},
    {MergeCheck::PathTooLong, "A file name is too long for the destination folder."},
    {MergeCheck::SizeHighNotZero, "A file is larger than 4 GB."},
    {MergeCheck::MainNameNotCarried, "The main component is not among the carried files."},
};

} // namespace

MergeCheck CheckMergeDataFile(const unsigned char *image, size_t length, size_t folderLength,
                              uint32_t *badRecord)
{
    if (badRecord != nullptr)
        *badRecord = 0;
    if (image == nullptr || length < kHeaderSize)
        return MergeCheck::ShorterThanHeader;

    MergeDataFile header;
    memcpy(&header, image, sizeof header);
    if (header.fileCount == 0)
        return MergeCheck::NoFiles;
    if (!Terminated(header.mainFileName))
        return MergeCheck::MainNameNotTerminated;

    // 64-bit sums: 264 + 296 x 0xFFFFFFFF and every later body end fit with room.
    uint64_t bodyOffset = kHeaderSize + kRecordSize * header.fileCount;
    if (bodyOffset > length)
        return MergeCheck::TableOutsideImage;

    bool mainCarried = header.mainFileName[0] == '\0';
    for (uint32_t i = 0; i < header.fileCount; ++i) {
        FileRecord record;
        memcpy(&record, image + kHeaderSize + kRecordSize * i, sizeof record);
        if (badRecord != nullptr)
            *badRecord = i;
        const MergeCheck check = CheckRecord(record, folderLength);
        if (check != MergeCheck::Ok)
            return check;
        bodyOffset += record.sizeLow;
        if (bodyOffset > length)
            return MergeCheck::BodyOutsideImage;
        if (strcmp(record.fileName, header.mainFileName) == 0)
            mainCarried = true;
    }
    if (badRecord != nullptr)
        *badRecord = 0;
    return mainCarried ? MergeCheck::Ok : MergeCheck::MainNameNotCarried;
}

const char *MergeCheckMessage(MergeCheck check)
{
    for (const CheckText &entry : kCheckTexts) {
        if (entry.check == check)
            return entry.text;
    }
    return "The data file is damaged.";
}
