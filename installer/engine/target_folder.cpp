/*
 * Derives the installation's paths from the writable base folder by joining fixed names to it,
 * without creating anything.
 */
#include "target_folder.h"

#include "path_text.h"
#include "writable_folder.h"


namespace plugsetup {

std::wstring TargetFolder()
{
    std::wstring folder;
    return JoinPath(folder, GetWritableBaseFolderWide(), L"QTVN\\tv\\") ? folder : L"";
}

std::wstring QtvnFolder()
{
    std::wstring folder;
    JoinPath(folder, GetWritableBaseFolderWide(), L"QTVN\\");
    return folder;
}

std::wstring KeptInstallerFolder()
{
    std::wstring folder;
    JoinPath(folder, GetWritableBaseFolderWide(), L"QTVN\\setup\\");
    return folder;
}

std::wstring KeptInstallerPath()
{
    std::wstring folder = KeptInstallerFolder();
    std::wstring path;
    // Joined to an empty folder, the bare file name could pass for a path relative to the current
    // directory.
    if (!folder.empty())
        JoinPath(path, folder, L"plugsetup.exe");
    return path;
}

}  // namespace plugsetup
