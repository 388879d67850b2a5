#include "path_text.h"
#include "system_handles.h"
#include "uninstaller.h"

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

// A read-only entry of ours would stay and fail the uninstall: the attribute
// is taken off first. The entry is opened as itself, never through a link,
// so what a link points to (perhaps outside the tree) keeps its attributes
// even if the entry became a link after it was listed.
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

// A link is removed as the kind of entry it is; what it points to stays.
bool RemoveLink(const wchar_t *path, DWORD attributes)
{
    ClearReadOnly(path, attributes);
    return IsFolder(attributes) ? RemoveDirectoryW(path) != FALSE : DeleteFileW(path) != FALSE;
}

bool DeleteEntry(const wchar_t *folder, const WIN32_FIND_DATAW &entry)
{
    // Covers "." and "..", and leaves every other dot-named folder alone.
    if (IsFolder(entry.dwFileAttributes) && entry.cFileName[0] == L'.')
        return true;
    std::wstring path;
    if (!JoinPath(path, folder, entry.cFileName))
        return false;
    switch (KindOfTreeEntry(entry.dwFileAttributes)) {
    case TreeEntryKind::Link:
        return RemoveLink(path.c_str(), entry.dwFileAttributes);
    case TreeEntryKind::Folder:
        return DeleteTree(path.c_str()) != 0;
    default:
        ClearReadOnly(path.c_str(), entry.dwFileAttributes);
        return DeleteFileW(path.c_str()) != FALSE;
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
    // Before the entries: a read-only folder may refuse their removal too.
    if (attributes != INVALID_FILE_ATTRIBUTES && IsFolder(attributes))
        ClearReadOnly(path, attributes);

    std::wstring pattern;
    if (!JoinPath(pattern, path, L"*.*"))
        return 0;
    bool result = true;
    {
        WIN32_FIND_DATAW entry;
        win32::FindHandle find(FindFirstFileW(pattern.c_str(), &entry));
        if (!find.valid())
            return MeansGone(GetLastError()) ? 1 : 0;
        do {
            result = DeleteEntry(path, entry) && result;
        } while (FindNextFileW(find.get(), &entry));
    }
    return RemoveDirectoryW(path) && result ? 1 : 0;
}

}  // namespace plugsetup
