#include "own_file.h"

#include "system_handles.h"

#include <vector>

namespace plugsetup {

using win32::IdentityOfOpen;
using win32::MeansMissing;
using win32::OpenAsItself;

namespace {

// The error a link that stays is reported with.
constexpr DWORD kLinkStays = win32::kLinkError;
// Attributes a program may set; the rest the system keeps for itself.
constexpr DWORD kSettableAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                      FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_OFFLINE |
                                      FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_TEMPORARY;

std::wstring WithoutLastBackslash(const std::wstring &path)
{
    return path.size() > 1 && path.back() == L'\\' ? path.substr(0, path.size() - 1) : path;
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
