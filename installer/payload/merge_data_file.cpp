/*
 * Judges a container image held in memory and answers with a single MergeCheck. CheckMergeDataFile
 * copies out the header, makes sure the table lies inside the image, then walks the records once,
 * handing each to CheckFileRecord while it adds up the body sizes. What needs the whole table
 * follows that walk: the exact length, repeated names, the main name and the empty record. The
 * order matters, since names are read as C strings only after their terminator was found. Two
 * lookup tables turn name problems into checks and checks into messages; nothing is kept between
 * calls.
 */
#include "merge_data_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "file_name_rules.h"

namespace plugsetup {

namespace {

constexpr size_t kNameField = 260;
constexpr uint64_t kHeaderSize = sizeof(MergeDataFile);
constexpr uint64_t kRecordSize = sizeof(FileRecord);
// Every path is built in a 260-byte buffer, so it holds 259 characters.
constexpr size_t kLongestPath = 259;

// Has to pass before a field goes to strlen or the name rules, which read on until they meet a
// NUL.
bool Terminated(const char *field)
{
    return memchr(field, '\0', kNameField) != nullptr;
}

struct NameVerdict {
    NameProblem problem;
    MergeCheck check;
};

constexpr NameVerdict kNameVerdicts[] = {
    {NameProblem::None, MergeCheck::Ok},
    {NameProblem::NotBare, MergeCheck::NameNotBare},
    {NameProblem::ForbiddenCharacter, MergeCheck::NameForbiddenCharacter},
    {NameProblem::TrailingDotOrBlank, MergeCheck::NameTrailingDotOrBlank},
    {NameProblem::ReservedDevice, MergeCheck::NameReservedDevice},
    {NameProblem::BrokenCharacter, MergeCheck::NameBrokenCharacter},
};

MergeCheck VerdictOf(NameProblem problem)
{
    for (const NameVerdict &verdict : kNameVerdicts) {
        if (verdict.problem == problem)
            return verdict.check;
    }
    // A problem without a row in the table still counts as a refusal, so a value added to
    // NameProblem alone cannot let a name through.
    return MergeCheck::NameNotBare;
}

// The caller must have shown that the table lies inside the image, as nothing is tested here.
// Record 2 starts at 264 + 296 x 2 = 856.
FileRecord RecordAt(const unsigned char *image, uint32_t index)
{
    FileRecord record;
    memcpy(&record, image + kHeaderSize + kRecordSize * index, sizeof record);
    return record;
}

// Points into the image instead of copying, so the result lives as long as the image. The name
// sits 36 bytes into its record, at 892 for record 2, and must already be known to be terminated.
const char *NameAt(const unsigned char *image, uint32_t index)
{
    return reinterpret_cast<const char *>(image + kHeaderSize + kRecordSize * index + offsetof(FileRecord, fileName));
}

// The first record whose name an earlier record already names, found by
// sorting: a table of a million records is checked as fast as a short one.
bool FindRepeatedName(const unsigned char *image, uint32_t count, uint32_t &repeated)
{
    std::vector<uint32_t> order(count);
    for (uint32_t i = 0; i < count; ++i)
        order[i] = i;
    // The indexes start in ascending order and the sort is stable, so records with equal names
    // stay in table order and the later of two equal neighbours is the repeat.
    std::stable_sort(order.begin(), order.end(), [image](uint32_t a, uint32_t b) {
        return CompareFileNames(NameAt(image, a), NameAt(image, b)) < 0;
    });
    bool found = false;
    for (size_t i = 1; i < order.size(); ++i) {
        if (CompareFileNames(NameAt(image, order[i - 1]), NameAt(image, order[i])) != 0)
            continue;
        // Sorted order is not table order, so the smallest repeat is kept: for the names A, B, B,
        // A the order is 0, 3, 1, 2, the repeats are met as 3 and then 2, and 2 is the answer.
        // Without a repeat the caller's value stays untouched.
        if (!found || order[i] < repeated)
            repeated = order[i];
        found = true;
    }
    return found;
}

struct CheckText {
    MergeCheck check;
    bool namesRecord;
    const char *text;
};

// Looked up by value, so the order of rows is free. The flag tells whether the record index that
// comes with the outcome means anything.
constexpr CheckText kCheckTexts[] = {
    {MergeCheck::Ok, false, "The data file is valid."},
    {MergeCheck::ShorterThanHeader, false, "The data file is shorter than its header."},
    {MergeCheck::NoFiles, false, "The data file holds no files."},
    {MergeCheck::TableOutsideImage, false, "The file table runs past the end of the data file."},
    {MergeCheck::BodyOutsideImage, true, "A file's data runs past the end of the data file."},
    {MergeCheck::MainNameNotTerminated, false, "The main component's name is not terminated."},
    {MergeCheck::NameNotTerminated, true, "A file name is not terminated."},
    {MergeCheck::NameNotBare, true,
     "A file name is not a bare file name: it is empty, \".\" or \"..\", or contains \\, / or :."},
    {MergeCheck::PathTooLong, true, "A file name is too long for the destination folder."},
    {MergeCheck::SizeHighNotZero, true, "A file is larger than 4 GB."},
    {MergeCheck::MainNameNotCarried, false, "The main component is not among the carried files."},
    {MergeCheck::NameForbiddenCharacter, true,
     "A file name contains a control character or one of < > \" | ? *, which Windows forbids."},
    {MergeCheck::NameTrailingDotOrBlank, true,
     "A file name ends in a dot or a blank, which Windows would drop and so name another file."},
    {MergeCheck::NameReservedDevice, true,
     "A file name is a device name of Windows (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, CONIN$, CONOUT$), "
     "with or without an extension."},
    {MergeCheck::NameBrokenCharacter, true,
     "A file name is not text of code page 936: a lead byte lacks its trail byte, or a character is not in the "
     "code page."},
    {MergeCheck::LongerThanDeclared, false, "The data file goes on past the end its header and file table declare."},
    {MergeCheck::DuplicateName, true, "A file name names the same file as an earlier one (letter case aside)."},
    {MergeCheck::EmptyFile, true, "A carried file is empty, which the installer refuses when it extracts it."},
    {MergeCheck::TooManyFiles, false, "The data file declares more than 4096 files, more than a plug-in carries."},
};

const CheckText *TextOf(MergeCheck check)
{
    for (const CheckText &entry : kCheckTexts) {
        if (entry.check == check)
            return &entry;
    }
    return nullptr;
}

} // namespace

MergeCheck CheckFileRecord(const FileRecord &record, size_t folderLength)
{
    if (!Terminated(record.fileName))
        return MergeCheck::NameNotTerminated;
    const MergeCheck name = VerdictOf(CheckFileName(record.fileName));
    if (name != MergeCheck::Ok)
        return name;
    // The folder is compared first so that the subtraction cannot wrap below zero. A folder of 250
    // characters leaves 9 for the name; no separator is added here.
    if (folderLength > kLongestPath || strlen(record.fileName) > kLongestPath - folderLength)
        return MergeCheck::PathTooLong;
    // With the high half known to be zero, sizeLow alone is the size, which the sums over the
    // bodies rely on.
    if (record.sizeHigh != 0)
        return MergeCheck::SizeHighNotZero;
    return MergeCheck::Ok;
}

MergeCheck CheckWideRecordName(const wchar_t *name)
{
    return VerdictOf(CheckWideFileName(name));
}

MergeCheck CheckMergeDataFile(const unsigned char *image, size_t length, size_t folderLength,
                              uint32_t *badRecord)
{
    uint32_t bad = 0;
    // With a local in place of a null pointer, the code below can write the index without testing
    // for null each time.
    if (badRecord == nullptr)
        badRecord = &bad;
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
    // Tested before any record is read, and before the limit on the count: a short image that
    // declares 5000 records is reported as TableOutsideImage, not as TooManyFiles.
    if (bodyOffset > length || bodyOffset > kLongestImage)
        return MergeCheck::TableOutsideImage;
    if (header.fileCount > kMostRecords)
        return MergeCheck::TooManyFiles;

    // An empty main name asks for no component, so it counts as carried from the start.
    bool mainCarried = header.mainFileName[0] == '\0';
    bool emptyFound = false;
    uint32_t firstEmpty = 0;
    for (uint32_t i = 0; i < header.fileCount; ++i) {
        const FileRecord record = RecordAt(image, i);
        *badRecord = i;
        const MergeCheck check = CheckFileRecord(record, folderLength);
        if (check != MergeCheck::Ok)
            return check;
        // Bodies have no stored offset: each begins where the one before it ended, so after this
        // line bodyOffset is the end of body i. With one record of 100 bytes it goes from 560 to
        // 660.
        bodyOffset += record.sizeLow;
        if (bodyOffset > length || bodyOffset > kLongestImage)
            return MergeCheck::BodyOutsideImage;
        if (CompareFileNames(record.fileName, header.mainFileName) == 0)
            mainCarried = true;
        // Only remembered here, so that any other refusal, even one in a later record, is reported
        // instead.
        if (record.sizeLow == 0 && !emptyFound) {
            emptyFound = true;
            firstEmpty = i;
        }
    }
    *badRecord = 0;
    if (bodyOffset < length)
        return MergeCheck::LongerThanDeclared;
    // Runs after the loop because it compares names inside the image, which the loop has shown to
    // be terminated.
    if (FindRepeatedName(image, header.fileCount, *badRecord))
        return MergeCheck::DuplicateName;
    if (!mainCarried)
        return MergeCheck::MainNameNotCarried;
    if (emptyFound) {
        *badRecord = firstEmpty;
        return MergeCheck::EmptyFile;
    }
    return MergeCheck::Ok;
}

const char *MergeCheckMessage(MergeCheck check)
{
    const CheckText *entry = TextOf(check);
    return entry != nullptr ? entry->text : "The data file is damaged.";
}

bool MergeCheckNamesRecord(MergeCheck check)
{
    const CheckText *entry = TextOf(check);
    return entry != nullptr && entry->namesRecord;
}

}  // namespace plugsetup
