#include "uninstall/uninstall_paths.h"
#include "uninstall/uninstaller.h"
#include "shell/handle_owners.h"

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

// A link is removed as the kind of entry it is; what it points to stays.
bool RemoveLink(const wchar_t *path, DWORD attributes)
{
    return IsFolder(attributes) ? RemoveDirectoryW(path) != FALSE : DeleteFileW(path) != FALSE;
}

bool DeleteEntry(const wchar_t *folder, const WIN32_FIND_DATAW &entry)
{
    // Covers "." and "..", and leaves every other dot-named folder alone.
    if (IsFolder(entry.dwFileAttributes) && entry.cFileName[0] == L'.')
        return true;
    wchar_t path[MAX_PATH];
    if (!JoinPath(path, MAX_PATH, folder, entry.cFileName))
        return false;
    switch (KindOfTreeEntry(entry.dwFileAttributes)) {
    case TreeEntryKind::Link:
        return RemoveLink(path, entry.dwFileAttributes);
    case TreeEntryKind::Folder:
        return DeleteTree(path) != 0;
    default:
        // No attribute is changed first: a read-only file stays and counts.
        return DeleteFileW(path) != FALSE;
    }
}

}  // namespace

TreeEntryKind KindOfTreeEntry(DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return TreeEntryKind::Link;
    return IsFolder(attributes) ? TreeEntryKind::Folder : TreeEntryKind::File;
}

int DeleteTree(const wchar_t *path)
{
    DWORD attributes = GetFileAttributesW(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && KindOfTreeEntry(attributes) == TreeEntryKind::Link)
        return RemoveLink(path, attributes) ? 1 : 0;

    wchar_t pattern[MAX_PATH];
    if (!JoinPath(pattern, MAX_PATH, path, L"*.*"))
        return 0;
    bool result = true;
    {
        WIN32_FIND_DATAW entry;
        FindHandle find(FindFirstFileW(pattern, &entry));
        if (!find.valid())
            return MeansGone(GetLastError()) ? 1 : 0;
        do {
            result = DeleteEntry(path, entry) && result;
        } while (FindNextFileW(find.get(), &entry));
    }
    return RemoveDirectoryW(path) && result ? 1 : 0;
}
