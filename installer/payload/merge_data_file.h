// The payload container: a 264-byte header, fileCount records of 296 bytes,
// then the bodies back to back. Little-endian; names are NUL-terminated ANSI.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Same layout as the Windows FILETIME: 100 ns ticks since 1601-01-01 UTC.
struct RecordTime {
    uint32_t low;
    uint32_t high;
};

struct FileRecord {
    uint32_t index;
    RecordTime creationTime;
    RecordTime lastAccessTime;
    RecordTime lastWriteTime;
    uint32_t sizeHigh;
    uint32_t sizeLow;
    char fileName[260];
};

struct MergeDataFile {
    uint32_t fileCount;
    char mainFileName[260];
};
#pragma pack(pop)

static_assert(sizeof(FileRecord) == 296, "FileRecord is 296 bytes");
static_assert(sizeof(MergeDataFile) == 264, "MergeDataFile header is 264 bytes");

// Outcome of checking a whole container image before anything is written.
enum class MergeCheck {
    Ok,
    ShorterThanHeader,
    NoFiles,
    TableOutsideImage,
    BodyOutsideImage,
    MainNameNotTerminated,
    NameNotTerminated,
    NameNotBare,
    PathTooLong,
    SizeHighNotZero,
    MainNameNotCarried,
};

// Checks the header, the record table and every body against the image's
// length (without overflow), every name's terminator and form, and that every
// name fits a 260-byte path after a folder of `folderLength` characters.
// A non-empty mainFileName must be the fileName of a record, so the component
// to register is one that was carried. Duplicate names are not refused.
// A record's sizeLow of 0 is left to the extraction, which reports it itself.
// `badRecord` receives the index of the offending record, when there is one.
MergeCheck CheckMergeDataFile(const unsigned char *image, size_t length, size_t folderLength,
                              uint32_t *badRecord);

// A clear English sentence for the user.
const char *MergeCheckMessage(MergeCheck check);
