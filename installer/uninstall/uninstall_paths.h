// Path text of the uninstaller: ANSI paths in fixed buffers, split and joined
// multibyte-aware, and refused rather than truncated when they do not fit.
#pragma once

#include <windows.h>

#include <cstddef>

// The last backslash of `path`, stepping over the double-byte characters of
// `codePage` so that a trail byte equal to '\\' is never taken for one;
// nullptr when there is none.
const char *FindLastSeparator(const char *path, UINT codePage = CP_ACP);

// folder, a backslash unless the folder is empty or already ends in one, and
// name, into `out`. False, with `out` emptied, when the result does not fit.
bool JoinPath(char *out, size_t capacity, const char *folder, const char *name, UINT codePage = CP_ACP);

// True for "tv" in any case. Only single-byte letters can spell it, so a
// trail byte of a double-byte character never takes part in the comparison.
bool IsTvFolderName(const char *name);

// The folders of the desktop client's layout, recognised from the installer's
// own program path: the installer folder (no trailing backslash) and the
// client folder above it (with one).
struct ClientLayout {
    char installerFolder[MAX_PATH];
    char clientFolder[MAX_PATH];
};

// True when the installer sits in a folder named tv that lies at least two
// levels below a drive's root or a share's root, so that the folder above it
// can be the client's own folder. Whether that folder holds the client's
// program is for the caller to check.
bool FindClientLayoutByName(const char *installerFile, ClientLayout &layout, UINT codePage = CP_ACP);
