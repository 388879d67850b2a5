#include "uninstall_paths.h"

namespace plugsetup {

namespace {

bool IsDriveLetter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// Length of the root of a drive path ("C:\\") or a share path
// ("\\\\server\\share\\"); 0 for any other form, which is never treated as
// holding a client folder.
size_t RootLength(const wchar_t *path)
{
    if (IsDriveLetter(path[0]) && path[1] == L':' && path[2] == L'\\')
        return 3;
    if (path[0] != L'\\' || path[1] != L'\\' || path[2] == L'?' || path[2] == L'.')
        return 0;
    // Two more separators close the server and the share names.
    const wchar_t *p = path + 2;
    for (int separators = 0; *p != L'\0'; ++p) {
        if (*p == L'\\' && ++separators == 2)
            return static_cast<size_t>(p - path) + 1;
    }
    // A share named without its closing backslash is a root as a whole.
    return static_cast<size_t>(p - path);
}

}  // namespace

const wchar_t *FindLastSeparator(const wchar_t *path)
{
    const wchar_t *last = nullptr;
    for (const wchar_t *p = path; *p != L'\0'; ++p) {
        if (*p == L'\\')
            last = p;
    }
    return last;
}

bool IsTvFolderName(const wchar_t *name)
{
    return (name[0] == L't' || name[0] == L'T') && (name[1] == L'v' || name[1] == L'V') && name[2] == L'\0';
}

bool FindClientLayoutByName(const wchar_t *installerFile, ClientLayout &layout)
{
    const wchar_t *fileSeparator = FindLastSeparator(installerFile);
    if (fileSeparator == nullptr)
        return false;
    layout.installerFolder.assign(installerFile, fileSeparator);

    const wchar_t *folder = layout.installerFolder.c_str();
    const wchar_t *folderSeparator = FindLastSeparator(folder);
    if (folderSeparator == nullptr || !IsTvFolderName(folderSeparator + 1))
        return false;
    size_t clientLength = static_cast<size_t>(folderSeparator - folder) + 1;
    // The client folder must itself lie below a root: a root's "update" and
    // "data" belong to the whole drive, not to the client.
    size_t rootLength = RootLength(folder);
    if (rootLength == 0 || clientLength <= rootLength)
        return false;
    layout.clientFolder = layout.installerFolder.substr(0, clientLength);
    return true;
}

}  // namespace plugsetup
