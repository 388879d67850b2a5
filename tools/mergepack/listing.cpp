/*
 * Renders a loaded container as text for a person to read: total size, header, as many records as
 * the image really holds, then the verdict. It is made to work on damaged images, so nothing is
 * read before its bytes are known to be there, and the verdict line is added even when the header
 * is cut short.
 */
#include "listing.h"

#include <cstring>

#include "merge_data_file.h"
#include "printable_name.h"
#include "record_time.h"

using namespace plugsetup;

namespace {

std::string Line(const std::string &label, const std::string &value)
{
    return "  " + label + ": " + value + "\n";
}

std::string Verdict(const LoadedContainer &loaded)
{
    uint32_t badRecord = 0;
    const MergeCheck check = ContainerVerdict(loaded, 0, badRecord);
    return "verdict: " + VerdictText(loaded, check, badRecord) + "\n";
}

} // namespace

std::string DescribeContainer(const LoadedContainer &loaded)
{
    const std::vector<unsigned char> &image = loaded.image;
    std::string text = "container of " + std::to_string(image.size()) + " bytes" +
                       (loaded.refusal != MergeCheck::Ok ? " (inflation stopped there)" : "") + "\n";
    if (image.size() < sizeof(MergeDataFile))
        return text + Verdict(loaded);

    // Copied out because a byte vector promises no alignment for the struct.
    MergeDataFile header;
    memcpy(&header, image.data(), sizeof header);
    text += "fileCount: " + std::to_string(header.fileCount) + "\n";
    text += "mainFileName: " + QuotedNameField(header.mainFileName, sizeof header.mainFileName) + "\n";

    // Counts whole records only; the subtraction cannot wrap, as a shorter image has already
    // returned. This bounds the loop whatever fileCount claims: with 1000000 declared and room for
    // 3, three are listed and 999997 reported as past the end.
    const size_t tableRoom = (image.size() - sizeof(MergeDataFile)) / sizeof(FileRecord);
    const size_t shown = header.fileCount < tableRoom ? header.fileCount : tableRoom;
    for (size_t i = 0; i < shown; ++i) {
        FileRecord record;
        memcpy(&record, image.data() + sizeof(MergeDataFile) + sizeof(FileRecord) * i, sizeof record);
        text += "record " + std::to_string(i) + ":\n";
        // The field's size goes along because a damaged record may have no terminator in its name.
        text += Line("fileName", QuotedNameField(record.fileName, sizeof record.fileName));
        text += Line("index", std::to_string(record.index));
        text += Line("size", std::to_string(record.sizeLow) +
                                 (record.sizeHigh != 0 ? " (sizeHigh " + std::to_string(record.sizeHigh) + ")" : ""));
        text += Line("created", FormatRecordTime(record.creationTime));
        text += Line("last access", FormatRecordTime(record.lastAccessTime));
        text += Line("last write", FormatRecordTime(record.lastWriteTime));
    }
    if (shown < header.fileCount)
        text += "(" + std::to_string(header.fileCount - shown) + " more records lie past the end)\n";
    return text + Verdict(loaded);
}
