#include "listing.h"

#include <cstring>

#include "merge_data_file.h"
#include "record_time.h"

namespace {

// A name field shown whole up to its terminator, or all 260 bytes marked as
// unterminated, so that damaged names are seen as they are.
std::string ShowName(const char *field, size_t size)
{
    const void *end = memchr(field, '\0', size);
    if (end == nullptr)
        return "\"" + std::string(field, size) + "\" (not terminated)";
    return "\"" + std::string(field, static_cast<const char *>(end)) + "\"";
}

std::string Line(const std::string &label, const std::string &value)
{
    return "  " + label + ": " + value + "\n";
}

} // namespace

std::string DescribeContainer(const std::vector<unsigned char> &image)
{
    std::string text = "container of " + std::to_string(image.size()) + " bytes\n";
    if (image.size() < sizeof(MergeDataFile))
        return text + "verdict: " + MergeCheckMessage(MergeCheck::ShorterThanHeader) + "\n";

    MergeDataFile header;
    memcpy(&header, image.data(), sizeof header);
    text += "fileCount: " + std::to_string(header.fileCount) + "\n";
    text += "mainFileName: " + ShowName(header.mainFileName, sizeof header.mainFileName) + "\n";

    const size_t tableRoom = (image.size() - sizeof(MergeDataFile)) / sizeof(FileRecord);
    const size_t shown = header.fileCount < tableRoom ? header.fileCount : tableRoom;
    for (size_t i = 0; i < shown; ++i) {
        FileRecord record;
        memcpy(&record, image.data() + sizeof(MergeDataFile) + sizeof(FileRecord) * i, sizeof record);
        text += "record " + std::to_string(i) + ":\n";
        text += Line("fileName", ShowName(record.fileName, sizeof record.fileName));
        text += Line("index", std::to_string(record.index));
        text += Line("size", std::to_string(record.sizeLow) +
                                 (record.sizeHigh != 0 ? " (sizeHigh " + std::to_string(record.sizeHigh) + ")" : ""));
        text += Line("created", FormatRecordTime(record.creationTime));
        text += Line("last access", FormatRecordTime(record.lastAccessTime));
        text += Line("last write", FormatRecordTime(record.lastWriteTime));
    }
    if (shown < header.fileCount)
        text += "(" + std::to_string(header.fileCount - shown) + " more records lie past the end)\n";

    const MergeCheck check = CheckMergeDataFile(image.data(), image.size(), 0, nullptr);
    return text + "verdict: " + MergeCheckMessage(check) + "\n";
}
