#include "container_image.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <set>

namespace {

constexpr size_t kNameField = sizeof(FileRecord::fileName);

bool FitsNameField(const std::string &name)
{
    return name.size() < kNameField && name.find('\0') == std::string::npos;
}

void AppendBytes(std::vector<unsigned char> &image, const void *data, size_t size)
{
    const unsigned char *bytes = static_cast<const unsigned char *>(data);
    image.insert(image.end(), bytes, bytes + size);
}

std::string FoldCase(const std::string &name)
{
    std::string folded = name;
    for (char &c : folded)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return folded;
}

std::string Quoted(const std::string &name)
{
    return "\"" + name + "\"";
}

} // namespace

bool BuildContainerImage(const std::string &mainName, const std::vector<CarriedFile> &files,
                         std::vector<unsigned char> &image)
{
    if (!FitsNameField(mainName) || files.size() > UINT32_MAX)
        return false;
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
    for (const CarriedFile &file : files)
        AppendBytes(image, file.body.data(), file.body.size());
    return true;
}

std::string CheckPackInput(const std::string &mainName, const std::vector<CarriedFile> &files)
{
    if (files.empty())
        return "Nothing to pack: give at least one file.";
    if (!FitsNameField(mainName))
        return "The main component's name " + Quoted(mainName) + " is longer than 259 characters.";

    std::set<std::string> seen;
    for (const CarriedFile &file : files) {
        if (!FitsNameField(file.name))
            return Quoted(file.name) + ": the name is longer than 259 characters.";
        if (file.body.empty())
            return Quoted(file.name) + ": an empty file cannot be carried.";
        if (file.body.size() > UINT32_MAX)
            return Quoted(file.name) + ": a carried file must be smaller than 4 GB.";
        if (!seen.insert(FoldCase(file.name)).second)
            return Quoted(file.name) + ": a file of this name is already carried.";
    }

    std::vector<unsigned char> image;
    if (!BuildContainerImage(mainName, files, image))
        return "The files do not fit a container.";
    uint32_t badRecord = 0;
    const MergeCheck check = CheckMergeDataFile(image.data(), image.size(), 0, &badRecord);
    if (check == MergeCheck::Ok)
        return std::string();
    if (check == MergeCheck::MainNameNotCarried)
        return Quoted(mainName) + ": " + MergeCheckMessage(check);
    return Quoted(files[badRecord].name) + ": " + MergeCheckMessage(check);
}
