#include "uninstall/uninstall_paths.h"

#include <strsafe.h>

namespace {

// Length of the root of a drive path ("C:\\") or a share path
// ("\\\\server\\share\\"); 0 for any other form, which is never treated as
// holding a client folder.
size_t RootLength(const char *path, UINT codePage)
{
    if (((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) && path[1] == ':' &&
        path[2] == '\\')
        return 3;
    if (path[0] != '\\' || path[1] != '\\' || path[2] == '?' || path[2] == '.')
        return 0;
    // Two more separators close the server and the share names.
    const char *p = path + 2;
    for (int separators = 0; *p != '\0';) {
        if (*p == '\\' && ++separators == 2)
            return static_cast<size_t>(p - path) + 1;
        p = IsDBCSLeadByteEx(codePage, static_cast<BYTE>(*p)) && p[1] != '\0' ? p + 2 : p + 1;
    }
    // A share named without its closing backslash is a root as a whole.
    return static_cast<size_t>(p - path);
}

bool EndsWithSeparator(const char *path, UINT codePage)
{
    const char *last = FindLastSeparator(path, codePage);
    return last != nullptr && last[1] == '\0';
}

// Copies the first `length` bytes of `text`; false when they do not fit.
bool CopyPrefix(char *out, size_t capacity, const char *text, size_t length)
{
    if (length >= capacity) {
        if (capacity > 0)
            out[0] = '\0';
        return false;
    }
    return SUCCEEDED(StringCchCopyNA(out, capacity, text, length));
}

}  // namespace

const char *FindLastSeparator(const char *path, UINT codePage)
{
    const char *last = nullptr;
    for (const char *p = path; *p != '\0';) {
        if (*p == '\\')
            last = p;
        p = IsDBCSLeadByteEx(codePage, static_cast<BYTE>(*p)) && p[1] != '\0' ? p + 2 : p + 1;
    }
    return last;
}

bool JoinPath(char *out, size_t capacity, const char *folder, const char *name, UINT codePage)
{
    bool ok = SUCCEEDED(StringCchCopyA(out, capacity, folder));
    if (ok && folder[0] != '\0' && !EndsWithSeparator(folder, codePage))
        ok = SUCCEEDED(StringCchCatA(out, capacity, "\\"));
    if (ok)
        ok = SUCCEEDED(StringCchCatA(out, capacity, name));
    if (!ok && capacity > 0)
        out[0] = '\0';
    return ok;
}

bool IsTvFolderName(const char *name)
{
    return (name[0] == 't' || name[0] == 'T') && (name[1] == 'v' || name[1] == 'V') && name[2] == '\0';
}

bool FindClientLayoutByName(const char *installerFile, ClientLayout &layout, UINT codePage)
{
    const char *fileSeparator = FindLastSeparator(installerFile, codePage);
    if (fileSeparator == nullptr)
        return false;
    size_t folderLength = static_cast<size_t>(fileSeparator - installerFile);
    if (!CopyPrefix(layout.installerFolder, sizeof layout.installerFolder, installerFile, folderLength))
        return false;

    const char *folderSeparator = FindLastSeparator(layout.installerFolder, codePage);
    if (folderSeparator == nullptr || !IsTvFolderName(folderSeparator + 1))
        return false;
    size_t clientLength = static_cast<size_t>(folderSeparator - layout.installerFolder) + 1;
    // The client folder must itself lie below a root: a root's "update" and
    // "data" belong to the whole drive, not to the client.
    size_t rootLength = RootLength(layout.installerFolder, codePage);
    if (rootLength == 0 || clientLength <= rootLength)
        return false;
    return CopyPrefix(layout.clientFolder, sizeof layout.clientFolder, layout.installerFolder, clientLength);
}
