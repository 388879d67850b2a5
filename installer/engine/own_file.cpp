#include "own_file.h"

#include "journal_places.h"
#include "system_handles.h"

#include <vector>

namespace plugsetup {

namespace {

// The error a link that stays is reported with.
constexpr DWORD kLinkStays = ERROR_CANT_ACCESS_FILE;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// Attributes a program may set; the rest the system keeps for itself.
constexpr DWORD kSettableAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                      FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_OFFLINE |
                                      FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_TEMPORARY;

std::wstring WithoutLastBackslash(const std::wstring &path)
{
    return path.size() > 1 && path.back() == L'\\' ? path.substr(0, path.size() - 1) : path;
}

// The name itself, never what a link by that name leads to.
HANDLE OpenAsItself(const std::wstring &path, DWORD access)
{
    return CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                       FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The path the system opened, in the form GetFullPathNameW gives; empty
// when it cannot tell.
std::wstring FinalPathOf(HANDLE handle)
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (int attempt = 0; attempt < 2; ++attempt) {
        DWORD length = GetFinalPathNameByHandleW(handle, buffer.data(), DWORD(buffer.size()), FILE_NAME_NORMALIZED);
        if (length == 0)
            return L"";
        if (length < buffer.size()) {
            std::wstring path(buffer.data(), length);
            if (path.compare(0, 8, L"\\\\?\\UNC\\") == 0)
                return L"\\" + path.substr(7);
            return path.compare(0, 4, L"\\\\?\\") == 0 ? path.substr(4) : path;
        }
        buffer.resize(length);
    }
    return L"";
}

// Where `path` lies once the folders above it are resolved: their final
// path and its own name.
std::wstring ExpectedFinalPath(const std::wstring &path)
{
    size_t slash = path.rfind(L'\\');
    if (slash == std::wstring::npos || slash + 1 == path.size())
        return L"";
    win32::KernelHandle folder(CreateFileW(path.substr(0, slash + 1).c_str(), FILE_READ_ATTRIBUTES, kShareAll,
                                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!folder.valid())
        return L"";
    std::wstring final = FinalPathOf(folder.get());
    if (final.empty())
        return L"";
    if (final.back() != L'\\')
        final += L'\\';
    return final + path.substr(slash + 1);
}

Identity IdentityOfOpen(HANDLE handle, const std::wstring &path, DWORD &attributes, DWORD &error)
{
    FILE_ATTRIBUTE_TAG_INFO tag = {};
    BY_HANDLE_FILE_INFORMATION information = {};
    if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) ||
        !GetFileInformationByHandle(handle, &information)) {
        error = GetLastError();
        return Identity::Other;
    }
    attributes = tag.FileAttributes;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return Identity::ReparsePoint;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        error = ERROR_DIRECTORY;
        return Identity::Other;
    }
    std::wstring expected = ExpectedFinalPath(path);
    std::wstring final = FinalPathOf(handle);
    if (expected.empty() || final.empty() || !SamePath(expected, final)) {
        error = kLinkStays;
        return Identity::Elsewhere;
    }
    if (information.nNumberOfLinks != 1) {
        error = kLinkStays;
        return Identity::SecondName;
    }
    return Identity::Ours;
}

bool MeansMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool SetBasic(HANDLE handle, DWORD attributes)
{
    FILE_BASIC_INFO basic = {};
    // Zero times leave the times as they are; zero attributes would too.
    const DWORD kept = attributes & kSettableAttributes;
    basic.FileAttributes = kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;
    return SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof basic) != FALSE;
}

bool DeleteOpen(HANDLE handle)
{
    FILE_DISPOSITION_INFO disposition = {TRUE};
    return SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition) != FALSE;
}

}  // namespace

Identity IdentityOf(const std::wstring &path, DWORD &error)
{
    error = ERROR_SUCCESS;
    win32::KernelHandle file(OpenAsItself(path, FILE_READ_ATTRIBUTES));
    if (!file.valid()) {
        error = GetLastError();
        return MeansMissing(error) ? Identity::Missing : Identity::Other;
    }
    DWORD attributes = 0;
    return IdentityOfOpen(file.get(), path, attributes, error);
}

Removal RemoveOwnFile(const std::wstring &path, DWORD &error)
{
    error = ERROR_SUCCESS;
    win32::KernelHandle file(OpenAsItself(path, DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES));
    if (!file.valid()) {
        error = GetLastError();
        return MeansMissing(error) ? Removal::Gone : Removal::Stays;
    }
    DWORD attributes = 0;
    switch (IdentityOfOpen(file.get(), path, attributes, error)) {
    case Identity::Ours:
        // A read-only file of ours would refuse to go.
        if (attributes & FILE_ATTRIBUTE_READONLY)
            SetBasic(file.get(), attributes);
        if (DeleteOpen(file.get()))
            return Removal::Removed;
        break;
    case Identity::ReparsePoint:
        // The handle is the link itself: its own attributes, its own removal.
        if (attributes & FILE_ATTRIBUTE_READONLY)
            SetBasic(file.get(), attributes);
        if (DeleteOpen(file.get()))
            return Removal::LinkRemoved;
        break;
    case Identity::SecondName:
        // This name only; the attributes are the file's, shared with its
        // other names, and stay as they are.
        if (DeleteOpen(file.get()))
            return Removal::LinkRemoved;
        break;
    case Identity::Elsewhere:
    case Identity::Missing:
    case Identity::Other:
        return Removal::Stays;
    }
    error = GetLastError();
    return Removal::Stays;
}

bool MoveOwnFile(const std::wstring &path, const std::wstring &to, bool replace)
{
    win32::KernelHandle file(OpenAsItself(path, DELETE | FILE_READ_ATTRIBUTES));
    if (!file.valid())
        return false;
    DWORD attributes = 0, error = ERROR_SUCCESS;
    if (IdentityOfOpen(file.get(), path, attributes, error) != Identity::Ours) {
        SetLastError(error == ERROR_SUCCESS ? kLinkStays : error);
        return false;
    }
    // The new name in the system's own form, which the call takes as it is.
    const std::wstring name = L"\\??\\" + to;
    std::vector<BYTE> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto *rename = reinterpret_cast<FILE_RENAME_INFO *>(buffer.data());
    rename->ReplaceIfExists = replace ? TRUE : FALSE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = DWORD(name.size() * sizeof(wchar_t));
    name.copy(rename->FileName, name.size());
    return SetFileInformationByHandle(file.get(), FileRenameInfo, rename, DWORD(buffer.size())) != FALSE;
}

FolderLink RemoveFolderLink(const std::wstring &folder, DWORD &error)
{
    error = ERROR_SUCCESS;
    const std::wstring path = WithoutLastBackslash(folder);
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return FolderLink::None;
    win32::KernelHandle link(OpenAsItself(path, DELETE | FILE_READ_ATTRIBUTES));
    FILE_ATTRIBUTE_TAG_INFO tag = {};
    if (!link.valid() || !GetFileInformationByHandleEx(link.get(), FileAttributeTagInfo, &tag, sizeof tag)) {
        error = GetLastError();
        return FolderLink::Stays;
    }
    // A handle without the reparse bit is what the link leads to: nothing
    // is removed through it.
    if ((tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        error = kLinkStays;
        return FolderLink::Stays;
    }
    if (!DeleteOpen(link.get())) {
        error = GetLastError();
        return FolderLink::Stays;
    }
    return FolderLink::Removed;
}

const wchar_t *LinkStaysReason()
{
    return L"a link the system cannot remove without reaching what it leads to";
}

}  // namespace plugsetup
