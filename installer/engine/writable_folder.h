// The per-user folder below which every folder of the installer hangs: the
// browser's writable folder in protected mode, else the application-data folder.
#pragma once

#include <windows.h>

#include <string>

namespace plugsetup {

bool RunningInProtectedMode();
// Possibly empty; no trailing backslash promised. Wide, as the system names
// it, so that it is exactly the folder on the disk whatever the ANSI code page.
std::wstring GetWritableBaseFolderWide();
// Same source without the protected-mode test, into a caller's buffer of
// `capacity` characters; a folder that does not fit counts as no answer.
void CopyWritableBaseFolder(DWORD capacity, wchar_t *buffer);

}  // namespace plugsetup
