#include "shell/target_folder.h"

#include "engine/writable_folder.h"
#include "shell/installer_state.h"
#include "shell/path_text.h"

#include <imagehlp.h>

int PrepareTargetFolder()
{
    Installer.TargetFolder[0] = '\0';
    std::string base = GetWritableBaseFolder();
    char folder[MAX_PATH];
    if (!ComposeFolder(folder, base.c_str(), "QTVN\\tv\\"))
        return 0;
    lstrcpynA(Installer.TargetFolder, folder, MAX_PATH);
    MakeSureDirectoryPathExists(Installer.TargetFolder);
    return lstrlenA(Installer.TargetFolder);
}
