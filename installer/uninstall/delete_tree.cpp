#include "own_file.h"
#include "path_text.h"
#include "system_handles.h"
#include "uninstaller.h"

#include <utility>

namespace plugsetup {

namespace {

bool IsFolder(DWORD attributes)
{
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Only these say that the folder is not there; any other failure to list it
// (no access, a sharing violation, a name that is no folder) leaves it where
// it is.
bool MeansGone(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Attributes a program may set; the rest (folder, link, compression...) the
// system keeps for itself.
constexpr DWORD kSettableAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED |
                                      FILE_ATTRIBUTE_OFFLINE | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_TEMPORARY;

// A read-only folder of ours would stay and fail the uninstall: the attribute
// is taken off first. The folder is opened as itself, never through a link,
// so what a link points to (perhaps outside the tree) keeps its attributes
// even if the folder became a link after it was listed.
void ClearReadOnly(const wchar_t *path, DWORD attributes)
{
    if ((attributes & FILE_ATTRIBUTE_READONLY) == 0)
        return;
    win32::KernelHandle entry(CreateFileW(path, FILE_WRITE_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
                                          nullptr));
    if (!entry.valid())
        return;
    FILE_BASIC_INFO basic = {};
    // Zero times leave the times as they are; zero attributes would too.
    const DWORD kept = attributes & kSettableAttributes;
    basic.FileAttributes = kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;
    // A failure shows when the entry cannot be removed.
    SetFileInformationByHandle(entry.get(), FileBasicInfo, &basic, sizeof basic);
}

RunFailure Failure(const wchar_t *what, const wchar_t *path, DWORD error)
{
    return RunFailure{what, error, path};
}

// A link is removed as the link it is, never through it; what it points to
// stays, and a link the system cannot remove without reaching it stays too.
RunFailure RemoveLink(const wchar_t *path, DWORD attributes)
{
    DWORD error = ERROR_SUCCESS;
    if (IsFolder(attributes)) {
        switch (RemoveFolderLink(path, error)) {
        case FolderLink::Removed:
            return Succeeded();
        case FolderLink::None:
            if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES)
                return Succeeded();
            error = ERROR_DIR_NOT_EMPTY;
            break;
        case FolderLink::Stays:
            break;
        }
    } else if (RemoveOwnFile(path, error) != Removal::Stays) {
        return Succeeded();
    }
    return Failure(L"could not remove the link", path, error);
}

// A file of ours goes, its read-only attribute taken off first; a link in
// its place goes as a link (a second name of a file elsewhere, a name the
// system resolves to another place), or stays when it cannot go without
// reaching what it leads to.
RunFailure RemoveFile(const wchar_t *path)
{
    DWORD error = ERROR_SUCCESS;
    if (RemoveOwnFile(path, error) != Removal::Stays)
        return Succeeded();
    return Failure(L"could not remove", path, error);
}

RunFailure DeleteEntry(const wchar_t *folder, const WIN32_FIND_DATAW &entry)
{
    // Covers "." and "..", and leaves every other dot-named folder alone.
    if (IsFolder(entry.dwFileAttributes) && entry.cFileName[0] == L'.')
        return Succeeded();
    std::wstring path;
    if (!JoinPath(path, folder, entry.cFileName))
        return Failure(L"the path does not fit:", folder, ERROR_FILENAME_EXCED_RANGE);
    switch (KindOfTreeEntry(entry.dwFileAttributes)) {
    case TreeEntryKind::Link:
        return RemoveLink(path.c_str(), entry.dwFileAttributes);
    case TreeEntryKind::Folder:
        return DeleteTree(path.c_str());
    default:
        return RemoveFile(path.c_str());
    }
}

}  // namespace

TreeEntryKind KindOfTreeEntry(DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return TreeEntryKind::Link;
    return IsFolder(attributes) ? TreeEntryKind::Folder : TreeEntryKind::File;
}

RunFailure DeleteTree(const wchar_t *path)
{
    DWORD attributes = GetFileAttributesW(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && KindOfTreeEntry(attributes) == TreeEntryKind::Link)
        return RemoveLink(path, attributes);
    // Before the entries: a read-only folder may refuse their removal too.
    if (attributes != INVALID_FILE_ATTRIBUTES && IsFolder(attributes))
        ClearReadOnly(path, attributes);

    std::wstring pattern;
    if (!JoinPath(pattern, path, L"*.*"))
        return Failure(L"the path does not fit:", path, ERROR_FILENAME_EXCED_RANGE);
    // The first entry that stayed; the walk goes on past it.
    RunFailure first;
    {
        WIN32_FIND_DATAW entry;
        win32::FindHandle find(FindFirstFileW(pattern.c_str(), &entry));
        if (!find.valid()) {
            DWORD error = GetLastError();
            return MeansGone(error) ? Succeeded() : Failure(L"could not list", path, error);
        }
        do {
            RunFailure failure = DeleteEntry(path, entry);
            if (failure.failed() && !first.failed())
                first = std::move(failure);
        } while (FindNextFileW(find.get(), &entry));
    }
    if (!RemoveDirectoryW(path) && !first.failed())
        return Failure(L"could not remove the folder", path, GetLastError());
    return first;
}

}  // namespace plugsetup
