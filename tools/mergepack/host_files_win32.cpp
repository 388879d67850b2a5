/*
 * Implements the host file operations with Win32 calls. Paths given by the user go to the ANSI
 * functions, while a carried file's path is assembled as wide text from two code pages by
 * CarriedPath, which creation, the existence test and removal all share so that they mean the same
 * file. Stamps are copied half by half between FILETIME and RecordTime with no conversion. Error
 * text holds the number from GetLastError, so Failure has to follow the failing call closely.
 */
#include "host_files.h"
#include "printable_name.h"

#include <vector>

#include <windows.h>

using namespace plugsetup;

namespace {

// Uses INVALID_HANDLE_VALUE for "nothing open", which is what the CreateFile functions return on
// failure; a null test would miss it.
struct HandleOwner {
    HANDLE handle = INVALID_HANDLE_VALUE;
    ~HandleOwner()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
    bool Close()
    {
        const BOOL closed = CloseHandle(handle);
        // Cleared whatever the result, so the destructor does not close the same handle twice.
        handle = INVALID_HANDLE_VALUE;
        return closed != FALSE;
    }
};

// The path is put in as it stands; CreateCarriedFile passes one whose name part is already quoted.
std::string Failure(const char *what, const std::string &path)
{
    return std::string(what) + " " + path + ": system error " + std::to_string(GetLastError());
}

RecordTime FromFiletime(const FILETIME &time)
{
    return {time.dwLowDateTime, time.dwHighDateTime};
}

FILETIME ToFiletime(RecordTime time)
{
    FILETIME filetime;
    filetime.dwLowDateTime = time.low;
    filetime.dwHighDateTime = time.high;
    return filetime;
}

// `text` in `codePage` as wide text; false when it is not text of that code page.
bool Widen(const std::string &text, UINT codePage, std::wstring &wide)
{
    wide.clear();
    // MultiByteToWideChar fails on a length of 0, so empty text is settled here as a valid result.
    if (text.empty())
        return true;
    // The first call only measures, the second converts. With MB_ERR_INVALID_CHARS a bad byte
    // sequence fails instead of turning into a substitute character, which would name a different
    // file. The length is passed explicitly, so no terminator is counted.
    const int length =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0)
        return false;
    wide.resize(static_cast<size_t>(length));
    return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), &wide[0],
                               length) == length;
}

// The folder as the program was given it (the ANSI code page), the name as
// the container holds it (code page 936).
bool CarriedPath(const std::string &folderPrefix, const std::string &name, std::wstring &path)
{
    std::wstring wideName;
    // The two parts are widened separately, since joining the bytes first would read one of them
    // in the wrong code page.
    if (!Widen(folderPrefix, CP_ACP, path) || !Widen(name, 936, wideName))
        return false;
    path += wideName;
    return true;
}

bool WriteAll(HANDLE file, const unsigned char *data, size_t size)
{
    while (size > 0) {
        // WriteFile counts in 32 bits, so large data goes in pieces of at most 1 GiB: 3 GiB takes
        // three writes.
        const DWORD piece = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(file, data, piece, &written, nullptr) || written != piece)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

bool ReadFileTimes(const std::string &path, FileTimes &times, std::string &error)
{
    HandleOwner file;
    // Asks for attribute access only and shares everything, so a program that has the file open is
    // not in the way.
    file.handle = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    FILETIME creation, lastAccess, lastWrite;
    if (file.handle == INVALID_HANDLE_VALUE || !GetFileTime(file.handle, &creation, &lastAccess, &lastWrite)) {
        error = Failure("cannot read the times of", path);
        return false;
    }
    times = {FromFiletime(creation), FromFiletime(lastAccess), FromFiletime(lastWrite)};
    return true;
}

bool ReadFileSize(const std::string &path, uint64_t &size, std::string &error)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        error = Failure("cannot read the size of", path);
        return false;
    }
    // Widened before the shift, which would otherwise be out of range for 32 bits. For 5 GiB the
    // high half is 1 and the low half 0x40000000, giving 0x140000000.
    size = static_cast<uint64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
    return true;
}

bool CreateCarriedFile(const std::string &folderPrefix, const std::string &name, const unsigned char *data,
                       size_t size, const FileTimes &times, std::string &error)
{
    const std::string shown = folderPrefix + QuotedName(name);
    std::wstring path;
    // The name is converted before anything is created, so a name that is not valid text leaves
    // nothing on disk.
    if (!CarriedPath(folderPrefix, name, path)) {
        error = "cannot name " + shown + ": not text of code page 936";
        return false;
    }
    HandleOwner file;
    // CREATE_NEW fails when the name exists, so no file is overwritten. A share mode of 0 keeps
    // others from opening it until it is closed.
    file.handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file.handle == INVALID_HANDLE_VALUE) {
        error = Failure("cannot create", shown);
        return false;
    }
    const FILETIME creation = ToFiletime(times.creation);
    const FILETIME lastAccess = ToFiletime(times.lastAccess);
    const FILETIME lastWrite = ToFiletime(times.lastWrite);
    // The stamps are set after the data, because writing would change the last-write time.
    if (!WriteAll(file.handle, data, size) || !SetFileTime(file.handle, &creation, &lastAccess, &lastWrite) ||
        !file.Close()) {
        error = Failure("cannot write", shown);
        DeleteFileW(path.c_str());
        return false;
    }
    return true;
}

bool CarriedFileExists(const std::string &folderPrefix, const std::string &name)
{
    std::wstring path;
    // A name that cannot be converted counts as absent; CreateCarriedFile could not have made it
    // either.
    return CarriedPath(folderPrefix, name, path) && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void RemoveCarriedFile(const std::string &folderPrefix, const std::string &name)
{
    std::wstring path;
    if (CarriedPath(folderPrefix, name, path))
        DeleteFileW(path.c_str());
}

bool MakeTemporaryFile(std::string &path, std::string &error)
{
    char folder[MAX_PATH];
    char name[MAX_PATH];
    const DWORD length = GetTempPathA(sizeof folder, folder);
    // A GetTempPathA result of the buffer's size or more means the path did not fit. The unique
    // number 0 makes GetTempFileNameA pick a free name and create the empty file.
    if (length == 0 || length >= sizeof folder || GetTempFileNameA(folder, "mpk", 0, name) == 0) {
        error = Failure("cannot create a temporary file in", folder);
        return false;
    }
    path = name;
    return true;
}

bool FolderPrefix(const std::string &folder, std::string &prefix, std::string &error)
{
    if (folder.empty()) {
        error = "no folder given";
        return false;
    }
    std::vector<char> full(MAX_PATH);
    DWORD length = GetFullPathNameA(folder.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    // On success the length excludes the terminator; when the buffer is too small it is the size
    // needed, terminator included. A path of 300 characters first returns 301, the buffer grows to
    // 302, and the second call returns 300.
    if (length >= full.size()) {
        full.resize(length + 1);
        length = GetFullPathNameA(folder.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    if (length == 0 || length >= full.size()) {
        error = Failure("cannot resolve", folder);
        return false;
    }
    prefix.assign(full.data(), length);
    if (prefix.back() != '\\' && prefix.back() != '/')
        prefix += '\\';
    return true;
}

bool EnsureFolder(const std::string &folder, std::string &error)
{
    if (CreateDirectoryA(folder.c_str(), nullptr))
        return true;
    // CreateDirectoryA also fails when the folder is already there, so the attributes decide; a
    // plain file of that name is still an error.
    const DWORD attributes = GetFileAttributesA(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return true;
    error = Failure("cannot create the folder", folder);
    return false;
}

bool PathExists(const std::string &path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
