// Which file a path reaches, whatever name reached it: a long name and its
// 8.3 short form open one file and give one identity.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace plugsetup {

struct FileIdentity {
    DWORD volume;
    DWORD indexHigh;
    DWORD indexLow;
};

bool IdentityOfOpenFile(HANDLE file, FileIdentity &identity);
// False when no file answers to `path`, or it cannot be asked.
bool IdentityOfPath(const wchar_t *path, FileIdentity &identity);
bool SameIdentity(const FileIdentity &a, const FileIdentity &b);
bool Contains(const std::vector<FileIdentity> &identities, const FileIdentity &identity);
// True when both paths reach one existing file.
bool SameFile(const std::wstring &a, const std::wstring &b);

}  // namespace plugsetup
