// The installer's entry in the current user's list of installed programs.
#pragma once

#include <windows.h>

namespace plugsetup {

inline constexpr wchar_t kUninstallEntryKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QTVNBox";

// Creates or rewrites the entry's values for the installer `program` (the
// copy kept with the installation), installed in `installFolder` with
// `carriedKiB` of files; false when the key cannot be made or a value does
// not fit.
bool WriteUninstallEntry(const wchar_t *installFolder, DWORD carriedKiB, const wchar_t *program);
// False when there was no entry to delete, or it could not be deleted.
bool DeleteUninstallEntry();

}  // namespace plugsetup
