// The finishing sequences run by the dialog's OK command once the worker
// has recorded the component paths.
#include "engine/component_registration.h"

#include "engine/uninstall_entry.h"
#include "shell/handle_owners.h"
#include "shell/installer_state.h"
#include "uninstall/uninstaller.h"

#include <initializer_list>

void FinishInstall(HWND dialog)
{
    for (const wchar_t *path : {Installer.PlayerControlPath, Installer.HelperLibraryPath, Installer.UpdateHelperPath}) {
        RegisterComponent(dialog, path, TRUE);
        HRESULT result = RegisterComponent(dialog, path, FALSE);
        if (result != S_OK)
            ReportRegistrationError(dialog, result);
    }
    WriteUninstallEntry();
}

void FinishUninstall(HWND dialog)
{
    for (const wchar_t *path : {Installer.HelperLibraryPath, Installer.UpdateHelperPath}) {
        RegisterComponent(dialog, path, TRUE);
        DeleteFileW(path);
    }
    RunUninstall(0);
    DeleteUninstallEntry();
}
