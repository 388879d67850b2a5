#include "target_folder.h"

#include "installer_state.h"
#include "path_text.h"
#include "writable_folder.h"

#include <strsafe.h>

namespace plugsetup {

int PrepareTargetFolder()
{
    Installer.TargetFolder[0] = L'\0';
    std::wstring folder;
    // A folder that fits MAX_PATH fits the field: the copy cannot fail.
    if (!JoinPath(folder, GetWritableBaseFolderWide(), L"QTVN\\tv\\") ||
        FAILED(StringCchCopyW(Installer.TargetFolder, MAX_PATH, folder.c_str())))
        return 0;
    return int(folder.size());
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
    if (!folder.empty())
        JoinPath(path, folder, L"plugsetup.exe");
    return path;
}

}  // namespace plugsetup
