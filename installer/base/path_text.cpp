#include "path_text.h"

#include <strsafe.h>

namespace plugsetup {

bool EndsInBackslash(const wchar_t *text)
{
    size_t length = lstrlenW(text);
    return length > 0 && text[length - 1] == L'\\';
}

bool ComposeFolder(wchar_t (&out)[MAX_PATH], const wchar_t *folder, const wchar_t *tail)
{
    bool fits = SUCCEEDED(StringCchCopyW(out, MAX_PATH, folder));
    if (fits && out[0] && !EndsInBackslash(out))
        fits = SUCCEEDED(StringCchCatW(out, MAX_PATH, L"\\"));
    if (fits)
        fits = SUCCEEDED(StringCchCatW(out, MAX_PATH, tail));
    if (!fits)
        out[0] = L'\0';
    return fits;
}

bool ComposePath(wchar_t (&out)[MAX_PATH], const wchar_t *folder, const wchar_t *name)
{
    if (FAILED(StringCchPrintfW(out, MAX_PATH, L"%ls%ls", folder, name))) {
        out[0] = L'\0';
        return false;
    }
    return true;
}

void CreateFolderLevels(const wchar_t *folder)
{
    wchar_t level[MAX_PATH];
    // Each backslash after the first character closes one level; the drive
    // or share at the root already exists, and creating it again just fails.
    if (folder[0] == L'\0')
        return;
    for (const wchar_t *p = folder + 1; *p != L'\0'; ++p) {
        if (*p != L'\\')
            continue;
        if (FAILED(StringCchCopyNW(level, MAX_PATH, folder, size_t(p - folder))))
            return;
        CreateDirectoryW(level, nullptr);
    }
}

}  // namespace plugsetup
