/*
 * Composes the install folder's path in the shared Installer state, has its levels created and
 * returns the path's length.
 */
#include "shell/target_folder.h"

#include "engine/writable_folder.h"
#include "shell/installer_state.h"
#include "shell/path_text.h"

int PrepareTargetFolder()
{
    Installer.TargetFolder[0] = L'\0';
    std::wstring base = GetWritableBaseFolderWide();
    if (!ComposeFolder(Installer.TargetFolder, base.c_str(), L"QTVN\\tv\\"))
        return 0;
    CreateFolderLevels(Installer.TargetFolder);
    return lstrlenW(Installer.TargetFolder);
}
