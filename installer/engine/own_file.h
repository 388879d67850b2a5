// Files and folders of ours acted on as themselves. A link met where a file
// or a folder of ours should be (a reparse point, a second name of a file
// that lives elsewhere, a name the system resolves to another place) is
// never followed: it is removed as a link, or left alone when the system
// cannot remove it without reaching through it. What a link leads to keeps
// its name, its bytes and its attributes.
#pragma once

#include <windows.h>

#include <string>

#include "path_identity.h"

namespace plugsetup {

using Identity = win32::PathIdentity;
using win32::IdentityOf;

enum class Removal {
    Removed,
    Gone,
    // A link, removed as a link.
    LinkRemoved,
    // Still there: in use, or a link that cannot be removed without
    // reaching what it leads to; `error` tells.
    Stays,
};

// Removes a file of ours (its read-only attribute taken off first), or a
// link in its place as a link.
Removal RemoveOwnFile(const std::wstring &path, DWORD &error);

// Renames a file of ours to `to` (a full path), replacing what is there when
// `replace`; false with the system's error in GetLastError otherwise, and
// for any link.
bool MoveOwnFile(const std::wstring &path, const std::wstring &to, bool replace);

enum class FolderLink {
    // No link: a folder, or nothing.
    None,
    Removed,
    // A link the system cannot remove as a link; nothing through it is touched.
    Stays,
};

// `folder` (with or without its last backslash) when it is a link: removed as
// the link it is, never through it.
FolderLink RemoveFolderLink(const std::wstring &folder, DWORD &error);

// Why a link stays, for the log.
const wchar_t *LinkStaysReason();

}  // namespace plugsetup
