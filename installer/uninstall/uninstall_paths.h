// Path text of the uninstaller: wide paths in fixed buffers, so that no name
// changes on its way through a code page, refused rather than truncated when
// they do not fit.
#pragma once

#include <windows.h>

#include <cstddef>

namespace plugsetup {

// The last backslash of `path`; nullptr when there is none. Look-alikes of
// the backslash (U+FF3C, U+2216) are characters of a name like any other.
const wchar_t *FindLastSeparator(const wchar_t *path);

// folder, a backslash unless the folder is empty or already ends in one, and
// name, into `out` of `capacity` characters. False, with `out` emptied, when
// the result does not fit.
bool JoinPath(wchar_t *out, size_t capacity, const wchar_t *folder, const wchar_t *name);

// True for "tv" in any case, and for nothing that merely looks like it.
bool IsTvFolderName(const wchar_t *name);

// The folders of the desktop client's layout, recognised from the installer's
// own program path: the installer folder (no trailing backslash) and the
// client folder above it (with one).
struct ClientLayout {
    wchar_t installerFolder[MAX_PATH];
    wchar_t clientFolder[MAX_PATH];
};

// True when the installer sits in a folder named tv that lies at least two
// levels below a drive's root or a share's root, so that the folder above it
// can be the client's own folder. Whether that folder holds the client's
// program is for the caller to check.
bool FindClientLayoutByName(const wchar_t *installerFile, ClientLayout &layout);

}  // namespace plugsetup
