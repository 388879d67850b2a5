#include "uninstall/uninstall_paths.h"
#include "uninstall/uninstaller.h"
#include "shell/handle_owners.h"

namespace {

bool IsFolder(DWORD attributes)
{
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A link is removed as the kind of entry it is; what it points to stays.
bool RemoveLink(const char *path, DWORD attributes)
{
    return IsFolder(attributes) ? RemoveDirectoryA(path) != FALSE : DeleteFileA(path) != FALSE;
}

bool DeleteEntry(const char *folder, const WIN32_FIND_DATAA &entry)
{
    // Covers "." and "..", and leaves every other dot-named folder alone.
    if (IsFolder(entry.dwFileAttributes) && entry.cFileName[0] == '.')
        return true;
    char path[MAX_PATH];
    if (!JoinPath(path, sizeof path, folder, entry.cFileName))
        return false;
    switch (KindOfTreeEntry(entry.dwFileAttributes)) {
    case TreeEntryKind::Link:
        return RemoveLink(path, entry.dwFileAttributes);
    case TreeEntryKind::Folder:
        return DeleteTree(path) != 0;
    default:
        // No attribute is changed first: a read-only file stays and counts.
        return DeleteFileA(path) != FALSE;
    }
}

}  // namespace

TreeEntryKind KindOfTreeEntry(DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return TreeEntryKind::Link;
    return IsFolder(attributes) ? TreeEntryKind::Folder : TreeEntryKind::File;
}

int DeleteTree(const char *path)
{
    DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && KindOfTreeEntry(attributes) == TreeEntryKind::Link)
        return RemoveLink(path, attributes) ? 1 : 0;

    char pattern[MAX_PATH];
    if (!JoinPath(pattern, sizeof pattern, path, "*.*"))
        return 0;
    bool result = true;
    {
        WIN32_FIND_DATAA entry;
        FindHandle find(FindFirstFileA(pattern, &entry));
        if (!find.valid())
            return 1;
        do {
            result = DeleteEntry(path, entry) && result;
        } while (FindNextFileA(find.get(), &entry));
    }
    return RemoveDirectoryA(path) && result ? 1 : 0;
}
