// The per-user folder below which every folder of the installer hangs: the
// browser's writable folder in protected mode, else the application-data folder.
#pragma once

#include <windows.h>

#include <string>

bool RunningInProtectedMode();
// Possibly empty; no trailing backslash promised.
std::string GetWritableBaseFolder();
// The same folder as the system names it, for callers that must reach
// exactly the folder on the disk whatever the ANSI code page.
std::wstring GetWritableBaseFolderWide();
// Same source without the protected-mode test, into a caller's buffer of
// `capacity` characters; a folder that does not fit counts as no answer.
void CopyWritableBaseFolder(DWORD capacity, wchar_t *buffer);
