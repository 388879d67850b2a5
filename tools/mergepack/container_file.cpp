/*
 * Packs files into a compressed container and opens such a container again to judge it. PackFiles
 * checks, builds, compresses and writes. In the other direction LoadContainerImage comes first,
 * ContainerVerdict then picks the result and the record number, and VerdictText needs both of
 * these with the same loaded container.
 */
#include "container_file.h"

#include <cstdio>
#include <cstring>

#include "container_image.h"
#include "deflate_stream.h"
#include "file_bytes.h"
#include "host_files.h"
#include "merge_data_inflate.h"
#include "printable_name.h"

using namespace plugsetup;

namespace {

// Removes the temporary file on every path out of the load.
struct TemporaryFileOwner {
    // Empty means there is nothing to remove.
    std::string path;
    ~TemporaryFileOwner()
    {
        if (!path.empty())
            remove(path.c_str());
    }
};

// The name a file is carried under: its path's last component.
std::string BaseName(const std::string &path)
{
#ifdef _WIN32
    // The colon also cuts a drive prefix: "C:a.txt" gives "a.txt".
    const size_t slash = path.find_last_of("\\/:");
#else
    const size_t slash = path.find_last_of('/');
#endif
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

bool LoadContainerImage(const std::string &streamPath, LoadedContainer &loaded, std::string &error)
{
    if (!PathExists(streamPath)) {
        error = streamPath + ": no such file.";
        return false;
    }
    TemporaryFileOwner inflated;
    if (!MakeTemporaryFile(inflated.path, error))
        return false;
    const MergeInflation inflation = InflateMergeDataFile(streamPath.c_str(), inflated.path.c_str());
    // A refused layout is not a failure here: the part inflated so far is still loaded, so that
    // the verdict can name the record.
    if (inflation.result != CodecResult::Ok && inflation.result != CodecResult::Refused) {
        error = streamPath + ": cannot be decompressed as a zlib stream (" + CodecResultName(inflation.result) + ").";
        return false;
    }
    loaded.refusal = inflation.refusal;
    loaded.badRecord = inflation.badRecord;
    // The file is read before `inflated` goes out of scope and removes it.
    return ReadFileBytes(inflated.path, loaded.image, error);
}

MergeCheck ContainerVerdict(const LoadedContainer &loaded, size_t folderLength, uint32_t &badRecord)
{
    // An earlier refusal goes first, because the image was then cut short and a check of it would
    // judge incomplete data.
    if (loaded.refusal != MergeCheck::Ok) {
        badRecord = loaded.badRecord;
        return loaded.refusal;
    }
    return CheckMergeDataFile(loaded.image.data(), loaded.image.size(), folderLength, &badRecord);
}

std::string VerdictText(const LoadedContainer &loaded, MergeCheck check, uint32_t badRecord)
{
    std::string text = MergeCheckMessage(check);
    // The end of the record in the image: for record 0, the header plus one record. The cast comes
    // before the addition so that the largest 32-bit number does not wrap to 0.
    const size_t recordEnd = sizeof(MergeDataFile) + sizeof(FileRecord) * (static_cast<size_t>(badRecord) + 1);
    // A cut image may end before the record does; the plain message is then used.
    if (!MergeCheckNamesRecord(check) || loaded.image.size() < recordEnd)
        return text;
    FileRecord record;
    // Copied out because the bytes in the image need not be aligned for a FileRecord.
    memcpy(&record, loaded.image.data() + recordEnd - sizeof record, sizeof record);
    return "record " + std::to_string(badRecord) + " (" + QuotedNameField(record.fileName, sizeof record.fileName) +
           "): " + text;
}

bool PackFiles(const std::string &outPath, const std::string &mainName, const std::vector<std::string> &paths,
               std::string &error, const std::optional<RecordTime> &fixedTime)
{
    std::vector<PackedSize> sizes;
    for (const std::string &path : paths) {
        PackedSize size = {BaseName(path), 0};
        if (!ReadFileSize(path, size.bytes, error))
            return false;
        sizes.push_back(size);
    }
    // Both checks answer with a text, and an empty one means passed.
    error = CheckPackSizes(sizes);
    if (!error.empty())
        return false;

    std::vector<CarriedFile> files;
    for (const std::string &path : paths) {
        CarriedFile file;
        file.name = BaseName(path);
        // Stamps first: reading the body may move the access time.
        if (!ReadFileTimes(path, file.times, error) || !ReadFileBytes(path, file.body, error))
            return false;
        // Replaces the stamps only after they were read, so a file whose times cannot be read
        // fails even with a fixed time.
        if (fixedTime)
            file.times = {*fixedTime, *fixedTime, *fixedTime};
        files.push_back(std::move(file));
    }
    error = CheckPackInput(mainName, files);
    if (!error.empty())
        return false;

    std::vector<unsigned char> image;
    std::vector<unsigned char> stream;
    if (!BuildContainerImage(mainName, files, image) ||
        !DeflateImage(image.data(), image.size(), StreamWrapper::Zlib, stream)) {
        error = "cannot compress the container.";
        return false;
    }
    // The output is first touched here, so a failure in the steps above leaves an existing file as
    // it was.
    return WriteFileBytes(outPath, stream, error);
}
