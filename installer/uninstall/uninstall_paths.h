// Path text of the uninstaller: wide paths, so that no name changes on its
// way through a code page.
#pragma once

#include <string>

namespace plugsetup {

// The last backslash of `path`; nullptr when there is none. Look-alikes of
// the backslash (U+FF3C, U+2216) are characters of a name like any other.
const wchar_t *FindLastSeparator(const wchar_t *path);

// True for "tv" in any case, and for nothing that merely looks like it.
bool IsTvFolderName(const wchar_t *name);

// The folders of the desktop client's layout, recognised from the installer's
// own program path: the installer folder (no trailing backslash) and the
// client folder above it (with one).
struct ClientLayout {
    std::wstring installerFolder;
    std::wstring clientFolder;
};

// True when the installer sits in a folder named tv that lies at least two
// levels below a drive's root or a share's root, so that the folder above it
// can be the client's own folder. Whether that folder holds the client's
// program is for the caller to check.
bool FindClientLayoutByName(const wchar_t *installerFile, ClientLayout &layout);

}  // namespace plugsetup
