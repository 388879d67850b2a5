/*
 * Records what stands at a path before a removal and logs afterwards what became of each entry.
 * The constructor has to run before the deletion and LogOutcome after it, because the list is
 * taken once and then checked against the disk.
 */
#include "removal_log.h"

#include "system_handles.h"

#include <windows.h>

namespace plugsetup {

namespace {

bool Present(const std::wstring &path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Links are listed and not followed, as the removal treats them.
void ListTree(const std::wstring &path, std::vector<std::wstring> &entries)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        WIN32_FIND_DATAW entry;
        win32::FindHandle find(FindFirstFileW((path + L"\\*").c_str(), &entry));
        if (find.valid()) {
            do {
                std::wstring name = entry.cFileName;
                if (name != L"." && name != L"..")
                    ListTree(path + L"\\" + name, entries);
            } while (FindNextFileW(find.get(), &entry));
        }
    }
    // Added after its contents, so a folder x holding y.txt is listed as x\y.txt and then x, the
    // order in which a tree can be removed.
    entries.push_back(path);
}

}  // namespace

RemovalWatch::RemovalWatch(RunLog &log, const wchar_t *path) : log_(log)
{
    // With no open log the walk is skipped, and the empty list leaves LogOutcome nothing to do.
    if (log_.open())
        ListTree(path, entries_);
}

void RemovalWatch::LogOutcome() const
{
    for (const std::wstring &entry : entries_)
        log_.Line((Present(entry) ? L"could not remove " : L"removed ") + entry);
}

}  // namespace plugsetup
