/*
 * Builds paths with the bounded strsafe calls, which fail instead of overrunning, and turns each
 * failure into false.
 */
#include "shell/path_text.h"

#include <strsafe.h>

bool EndsInBackslash(const char *text)
{
    if (!*text)
        return false;
    const char *last = CharPrevA(text, text + lstrlenA(text));
    return *last == '\\';
}

bool ComposeFolder(char (&out)[MAX_PATH], const char *folder, const char *tail)
{
    bool fits = SUCCEEDED(StringCchCopyA(out, MAX_PATH, folder));
    // "C:\Temp" with "QTVN\" becomes "C:\Temp\QTVN\"; an empty folder gets no backslash, which
    // would make the path start at the drive's root.
    if (fits && out[0] && !EndsInBackslash(out))
        fits = SUCCEEDED(StringCchCatA(out, MAX_PATH, "\\"));
    if (fits)
        fits = SUCCEEDED(StringCchCatA(out, MAX_PATH, tail));
    if (!fits)
        out[0] = '\0';
    return fits;
}

bool ComposePath(char (&out)[MAX_PATH], const char *folder, const char *name)
{
    if (FAILED(StringCchPrintfA(out, MAX_PATH, "%s%s", folder, name))) {
        out[0] = '\0';
        return false;
    }
    return true;
}
