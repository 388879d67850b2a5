/*
 * Decides whether two names reach one file by comparing what Windows reports for the opened file,
 * not the text of the paths.
 */
#include "file_identity.h"

#include "system_handles.h"

namespace plugsetup {

bool IdentityOfOpenFile(HANDLE file, FileIdentity &identity)
{
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(file, &information))
        return false;
    // The index is unique only within its volume, so the serial number has to travel with it.
    identity = {information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
    return true;
}

bool IdentityOfPath(const wchar_t *path, FileIdentity &identity)
{
    // No access to the content: a file another program holds open without
    // sharing still answers.
    win32::KernelHandle file(CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.valid() && IdentityOfOpenFile(file.get(), identity);
}

bool SameIdentity(const FileIdentity &a, const FileIdentity &b)
{
    return a.volume == b.volume && a.indexHigh == b.indexHigh && a.indexLow == b.indexLow;
}

bool Contains(const std::vector<FileIdentity> &identities, const FileIdentity &identity)
{
    for (const FileIdentity &known : identities) {
        if (SameIdentity(known, identity))
            return true;
    }
    return false;
}

bool SameFile(const std::wstring &a, const std::wstring &b)
{
    FileIdentity first, second;
    // The order of the tests matters: both identities are uninitialised until their call succeeds.
    // A path that cannot be opened gives false, even against itself.
    return IdentityOfPath(a.c_str(), first) && IdentityOfPath(b.c_str(), second) && SameIdentity(first, second);
}

}  // namespace plugsetup
