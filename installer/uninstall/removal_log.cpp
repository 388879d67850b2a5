#include "uninstall/removal_log.h"

#include "shell/handle_owners.h"
#include "shell/wide_text.h"

#include <windows.h>

namespace {

// Depth first, as the removal walked; links are named and not followed.
void LogWhatRemains(RunLog &log, const std::wstring &path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        WIN32_FIND_DATAW entry;
        FindHandle find(FindFirstFileW((path + L"\\*").c_str(), &entry));
        if (find.valid()) {
            do {
                std::wstring name = entry.cFileName;
                if (name != L"." && name != L"..")
                    LogWhatRemains(log, path + L"\\" + name);
            } while (FindNextFileW(find.get(), &entry));
        }
    }
    log.Line(L"could not remove " + path);
}

}  // namespace

bool PathPresent(const char *path)
{
    return GetFileAttributesW(WideFrom(path, CP_ACP).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void LogRemoval(RunLog &log, const char *path, bool wasPresent, bool removed)
{
    std::wstring wide = WideFrom(path, CP_ACP);
    if (removed) {
        if (wasPresent)
            log.Line(L"removed " + wide);
    } else if (GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES) {
        LogWhatRemains(log, wide);
    } else {
        log.Line(L"could not remove " + wide);
    }
}
