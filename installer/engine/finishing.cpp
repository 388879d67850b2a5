// The finishing sequences run by the dialog's OK command once the worker
// has recorded the component paths.
#include "engine/component_registration.h"

#include "engine/uninstall_entry.h"
#include "shell/handle_owners.h"
#include "shell/installer_state.h"
#include "uninstall/uninstaller.h"

#include <initializer_list>

namespace {

const wchar_t kEntryName[] = L"HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QTVNBox";

}  // namespace

bool FinishInstall(HWND dialog, RunQuestions &questions, RunLog &log)
{
    for (const wchar_t *path : {Installer.PlayerControlPath, Installer.HelperLibraryPath, Installer.UpdateHelperPath}) {
        RegisterComponent(dialog, path, TRUE);
        HRESULT result = RegisterComponent(dialog, path, FALSE);
        log.Line(L"registered " + std::wstring(path) + L": " + HResultText(result));
        if (result != S_OK && !questions.GoOnAfterRegistrationFailure(result))
            return false;
    }
    bool written = WriteUninstallEntry(Installer.TargetFolder, Installer.CarriedKiB);
    log.Line((written ? L"uninstall entry written: " : L"uninstall entry could not be written: ") +
             std::wstring(kEntryName));
    return written;
}

bool FinishUninstall(HWND dialog, RunQuestions &questions, RunLog &log)
{
    for (const wchar_t *path : {Installer.HelperLibraryPath, Installer.UpdateHelperPath}) {
        HRESULT result = RegisterComponent(dialog, path, TRUE);
        log.Line(L"unregistered " + std::wstring(path) + L": " + HResultText(result));
        log.Line((DeleteFileW(path) ? L"removed " : L"could not remove ") + std::wstring(path));
    }
    bool complete = RunUninstall(questions, log);
    bool deleted = DeleteUninstallEntry();
    log.Line((deleted ? L"uninstall entry removed: " : L"no uninstall entry to remove: ") + std::wstring(kEntryName));
    return complete;
}
