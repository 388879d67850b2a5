// The payload container: a 264-byte header, fileCount records of 296 bytes,
// then the bodies back to back. Little-endian; names are NUL-terminated ANSI
// text of code page 936.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

namespace plugsetup {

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

// The reader takes the image's length as a 32-bit count: no table or body
// may end beyond it.
inline constexpr uint64_t kLongestImage = 0xFFFFFFFF;

// A plug-in carries a handful of files: a header declaring more is refused
// before its table is read, so a small stream cannot make the reader
// inflate, hold and sort a table of millions.
inline constexpr uint32_t kMostRecords = 4096;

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
    NameForbiddenCharacter,
    NameTrailingDotOrBlank,
    NameReservedDevice,
    NameBrokenCharacter,
    LongerThanDeclared,
    DuplicateName,
    EmptyFile,
    TooManyFiles,
};
inline constexpr MergeCheck kLastMergeCheck = MergeCheck::TooManyFiles;

// Checks the header (at most kMostRecords records), the record table and
// every body against the image's length (without overflow), every name's terminator and form, and that every
// name fits a 260-byte path after a folder of `folderLength` characters.
// The image must end where the last body ends. Names are compared as Windows
// compares them: no two records may name the same file, and a non-empty
// mainFileName must name a carried one, so the component to register is one
// that was carried. An empty record (sizeLow 0) is reported last, as
// EmptyFile: the installer refuses it when it reaches it in the extraction.
// `badRecord` receives the index of the offending record, when there is one.
MergeCheck CheckMergeDataFile(const unsigned char *image, size_t length, size_t folderLength,
                              uint32_t *badRecord);

// The checks of one record that need no other record.
MergeCheck CheckFileRecord(const FileRecord &record, size_t folderLength);

// The name rules of CheckFileRecord applied to a record's name once it is
// converted to wide text, the form in which the installer uses it.
MergeCheck CheckWideRecordName(const wchar_t *name);

// A clear English sentence for the user.
const char *MergeCheckMessage(MergeCheck check);

// True when `badRecord` names the record the outcome is about.
bool MergeCheckNamesRecord(MergeCheck check);

}  // namespace plugsetup
