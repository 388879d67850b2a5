// The finishing sequences run by the dialog's OK command once the worker
// has recorded the component paths.
#include "engine/component_registration.h"

#include "engine/uninstall_entry.h"
#include "shell/handle_owners.h"
#include "shell/installer_state.h"
#include "shell/wide_text.h"
#include "uninstall/uninstaller.h"

#include <initializer_list>

namespace {

const wchar_t kEntryName[] = L"HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QTVNBox";

}  // namespace

bool FinishInstall(HWND dialog, RunQuestions &questions, RunLog &log)
{
    for (const char *path : {Installer.PlayerControlPath, Installer.HelperLibraryPath, Installer.UpdateHelperPath}) {
        RegisterComponent(dialog, path, TRUE);
        HRESULT result = RegisterComponent(dialog, path, FALSE);
        log.Line(L"registered " + WideFrom(path, CP_ACP) + L": " + HResultText(result));
        if (result != S_OK && !questions.GoOnAfterRegistrationFailure(result))
            return false;
    }
    bool written = WriteUninstallEntry(WideFrom(Installer.TargetFolder, CP_ACP).c_str(), Installer.CarriedKiB);
    log.Line((written ? L"uninstall entry written: " : L"uninstall entry could not be written: ") +
             std::wstring(kEntryName));
    return written;
}

bool FinishUninstall(HWND dialog, RunQuestions &questions, RunLog &log)
{
    for (const char *path : {Installer.HelperLibraryPath, Installer.UpdateHelperPath}) {
        HRESULT result = RegisterComponent(dialog, path, TRUE);
        std::wstring name = WideFrom(path, CP_ACP);
        log.Line(L"unregistered " + name + L": " + HResultText(result));
        log.Line((DeleteFileA(path) ? L"removed " : L"could not remove ") + name);
    }
    bool complete = RunUninstall(questions, log);
    bool deleted = DeleteUninstallEntry();
    log.Line((deleted ? L"uninstall entry removed: " : L"no uninstall entry to remove: ") + std::wstring(kEntryName));
    return complete;
}
