// The finishing sequence of an uninstall, run by the dialog's OK command (or
// the silent run): the components go, then the installation's tree.
#include "uninstall_finishing.h"

#include "component_registration.h"
#include "file_identity.h"
#include "running_program.h"
#include "target_folder.h"
#include "translate_text.h"
#include "uninstall_entry.h"
#include "uninstaller.h"

#include <initializer_list>
#include <string>

namespace plugsetup {

namespace {

// The kept installer uninstalls the tree it lies in: it moves its own file
// out first (a running program's file can be renamed on its volume, not
// deleted), so that the whole tree goes and the self-removal takes the file
// from its new place.
void LeaveTheTree(RunLog &log)
{
    std::wstring program = RunningProgramPath();
    if (program.empty() || !SameFile(program, KeptInstallerPath()))
        return;
    std::wstring name = L"plugsetup-uninstall-" + std::to_wstring(GetCurrentProcessId()) + L".exe";
    wchar_t temp[MAX_PATH];
    DWORD length = GetTempPathW(MAX_PATH, temp);
    std::wstring folders[] = {length > 0 && length < MAX_PATH ? std::wstring(temp) : L"", QtvnFolder()};
    // Beside the tree when the temporary folder is on another volume.
    if (!folders[1].empty())
        folders[1] = folders[1].substr(0, folders[1].size() - 1) + L"-";
    for (const std::wstring &folder : folders) {
        std::wstring moved = folder + name;
        if (!folder.empty() && moved.size() < MAX_PATH && MoveFileExW(program.c_str(), moved.c_str(), 0)) {
            NoteProgramMoved(moved);
            log.Line(L"the running uninstaller moved out of the installation to " + moved);
            return;
        }
    }
    log.Line(L"the running uninstaller could not leave the installation (error " + std::to_wstring(GetLastError()) +
             L")");
}

}  // namespace

bool FinishUninstall(const InstallResult &installed, RunCallback &callback, RunLog &log)
{
    callback.SetStatus(TranslateText("Removing...").c_str());
    for (const std::wstring *component : {&installed.helperLibrary, &installed.updateHelper}) {
        const wchar_t *path = component->c_str();
        HRESULT result = RegisterComponent(path, TRUE);
        log.Line(L"unregistered " + std::wstring(path) + L": " + HResultText(result));
        log.Line((DeleteFileW(path) ? L"removed " : L"could not remove ") + std::wstring(path));
    }
    LeaveTheTree(log);
    UninstallEnd end = RunUninstall(installed.playerControl, callback, log);
    // Gone before the outcome is told: a run ended at that box (killed, a
    // log-off) leaves no entry naming files that are gone.
    bool deleted = DeleteUninstallEntry();
    log.Line((deleted ? L"uninstall entry removed: " : L"no uninstall entry to remove: ") +
             (L"HKCU\\" + std::wstring(kUninstallEntryKey)));
    bool complete = end == UninstallEnd::Complete;
    callback.SetStatus(TranslateText(complete ? "Uninstall completed." : "Uninstall incomplete.").c_str());
    if (end != UninstallEnd::EndedPartWay)
        callback.ReportUninstallOutcome(complete);
    return complete;
}

}  // namespace plugsetup
