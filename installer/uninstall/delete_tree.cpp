#include "uninstall/uninstall_paths.h"
#include "uninstall/uninstaller.h"
#include "shell/handle_owners.h"

namespace {

bool IsFolder(DWORD attributes)
{
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsLink(DWORD attributes)
{
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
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
    if (IsLink(entry.dwFileAttributes))
        return RemoveLink(path, entry.dwFileAttributes);
    if (IsFolder(entry.dwFileAttributes))
        return DeleteTree(path) != 0;
    // No attribute is changed first: a read-only file stays and counts.
    return DeleteFileA(path) != FALSE;
}

}  // namespace

int DeleteTree(const char *path)
{
    DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && IsFolder(attributes) && IsLink(attributes))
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
