// The finishing sequences run by the dialog's OK command once the worker
// has recorded the component paths.
#include "engine/component_registration.h"

#include "engine/file_identity.h"
#include "engine/uninstall_entry.h"
#include "shell/handle_owners.h"
#include "shell/installer_state.h"
#include "shell/target_folder.h"
#include "uninstall/uninstaller.h"

#include <initializer_list>
#include <string>

namespace {

const wchar_t kEntryName[] = L"HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QTVNBox";

std::wstring RunningProgram()
{
    wchar_t program[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    return length > 0 && length < MAX_PATH ? program : L"";
}

bool SameFile(const std::wstring &a, const std::wstring &b)
{
    FileIdentity first, second;
    return IdentityOfPath(a.c_str(), first) && IdentityOfPath(b.c_str(), second) &&
           first.volume == second.volume && first.indexHigh == second.indexHigh && first.indexLow == second.indexLow;
}

// The installer copies itself into the installation, where the uninstall
// entry finds it: a downloaded installer is often deleted or moved. The
// kept copy, run again, is already in place.
bool KeepInstaller(InstallTransaction *transaction, RunLog &log, std::wstring &kept)
{
    std::wstring program = RunningProgram();
    kept = KeptInstallerPath();
    if (program.empty() || kept.empty()) {
        log.Line(L"error: the installer's path does not fit");
        return false;
    }
    if (SameFile(program, kept))
        return true;
    std::wstring folder = KeptInstallerFolder();
    if (transaction) {
        if (!transaction->MakeFolder(folder) || transaction->WillWriteFile(kept) != FilePrepared::Ready)
            return false;
    } else {
        CreateDirectoryW(QtvnFolder().c_str(), nullptr);
        CreateDirectoryW(folder.c_str(), nullptr);
    }
    if (!CopyFileW(program.c_str(), kept.c_str(), FALSE)) {
        log.Line(L"error: the installer could not be kept as " + kept + L" (error " + std::to_wstring(GetLastError()) +
                 L")");
        return false;
    }
    log.Line(L"kept the installer as " + kept);
    return true;
}

// The kept installer uninstalls the tree it lies in: it moves its own file
// out first (a running program's file can be renamed on its volume, not
// deleted), so that the whole tree goes and the self-removal takes the file
// from its new place.
void LeaveTheTree(RunLog &log)
{
    std::wstring program = RunningProgram();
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
            lstrcpynW(Installer.SelfRemovalPath, moved.c_str(), MAX_PATH);
            log.Line(L"the running uninstaller moved out of the installation to " + moved);
            return;
        }
    }
    log.Line(L"the running uninstaller could not leave the installation (error " + std::to_wstring(GetLastError()) +
             L")");
}

}  // namespace

bool FinishInstall(HWND dialog, RunCallback &callback, RunLog &log, InstallTransaction *transaction)
{
    for (const wchar_t *path : {Installer.PlayerControlPath, Installer.HelperLibraryPath, Installer.UpdateHelperPath}) {
        if (transaction && !transaction->WillRegister(path))
            return false;
        RegisterComponent(dialog, path, TRUE);
        HRESULT result = RegisterComponent(dialog, path, FALSE);
        log.Line(L"registered " + std::wstring(path) + L": " + HResultText(result));
        if (result != S_OK && !callback.GoOnAfterRegistrationFailure(result))
            return false;
    }
    std::wstring kept;
    if (!KeepInstaller(transaction, log, kept) || (transaction && !transaction->WillWriteEntry()))
        return false;
    bool written = WriteUninstallEntry(Installer.TargetFolder, Installer.CarriedKiB, kept.c_str());
    log.Line((written ? L"uninstall entry written: " : L"uninstall entry could not be written: ") +
             std::wstring(kEntryName));
    return written;
}

bool FinishUninstall(HWND dialog, RunCallback &callback, RunLog &log)
{
    for (const wchar_t *path : {Installer.HelperLibraryPath, Installer.UpdateHelperPath}) {
        HRESULT result = RegisterComponent(dialog, path, TRUE);
        log.Line(L"unregistered " + std::wstring(path) + L": " + HResultText(result));
        log.Line((DeleteFileW(path) ? L"removed " : L"could not remove ") + std::wstring(path));
    }
    LeaveTheTree(log);
    bool complete = RunUninstall(callback, log);
    bool deleted = DeleteUninstallEntry();
    log.Line((deleted ? L"uninstall entry removed: " : L"no uninstall entry to remove: ") + std::wstring(kEntryName));
    return complete;
}
