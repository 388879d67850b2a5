// What lies at a path, opened as itself: a file with that one name where
// its name says, or a link of some kind (a reparse point, a second name of a
// file that lives elsewhere, a name the system resolves to another place),
// which a caller must never follow.
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

enum class PathIdentity {
    // A file with this one name, where its name says.
    Ours,
    Missing,
    // The name is a reparse point, opened as itself.
    ReparsePoint,
    // One of several names of a file.
    SecondName,
    // The system opened another place than the name says (a link it
    // resolves without showing one).
    Elsewhere,
    // A folder, or a file that could not be opened; `error` tells.
    Other,
};

// The error a link is reported with.
inline constexpr DWORD kLinkError = ERROR_CANT_ACCESS_FILE;

// Paths compared as the file system compares names: ordinal, any case.
bool SamePath(const std::wstring &a, const std::wstring &b);

// Opens the name itself, never what a link by that name leads to (folders
// too); INVALID_HANDLE_VALUE on failure.
HANDLE OpenAsItself(const std::wstring &path, DWORD access);

// What `handle`, opened by OpenAsItself from `path`, is; its attributes in
// `attributes`, and the system's error (or kLinkError) when it is not Ours.
PathIdentity IdentityOfOpen(HANDLE handle, const std::wstring &path, DWORD &attributes, DWORD &error);

// What lies at `path`, opened as itself; `error` holds the system's error
// when it could not be opened.
PathIdentity IdentityOf(const std::wstring &path, DWORD &error);

// ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND.
bool MeansMissing(DWORD error);

}  // namespace win32
