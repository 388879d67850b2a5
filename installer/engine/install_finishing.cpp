// The finishing sequence of an install, run by the dialog's OK command (or
// the silent run) once the worker has recorded the component paths.
#include "install_finishing.h"

#include "component_registration.h"
#include "file_identity.h"
#include "output_file.h"
#include "own_file.h"
#include "path_text.h"
#include "running_program.h"
#include "target_folder.h"
#include "uninstall_entry.h"

#include <initializer_list>
#include <string>

namespace plugsetup {

namespace {

constexpr wchar_t kOldPlayerControl[] = L"QTVNZebPlayer.ocx";

// The installer copies itself into the installation, where the uninstall
// entry finds it: a downloaded installer is often deleted or moved. The
// kept copy, run again, is already in place. A first copy is a new file of
// the transaction; a copy already there is replaced only after the commit
// (ReplaceKeptInstaller), so that no rollback ever has to write over the
// file of a running installer.
bool KeepInstaller(InstallTransaction *transaction, RunLog &log, std::wstring &kept)
{
    std::wstring program = RunningProgramPath();
    kept = KeptInstallerPath();
    if (program.empty() || kept.empty()) {
        log.Line(L"error: the installer's path does not fit");
        return false;
    }
    if (SameFile(program, kept))
        return true;
    std::wstring folder = KeptInstallerFolder();
    if (transaction) {
        // The folder first, even for a copy already there: a link in its
        // place is removed before the copy is replaced after the commit.
        if (!transaction->MakeFolder(folder))
            return false;
        if (GetFileAttributesW(kept.c_str()) != INVALID_FILE_ATTRIBUTES)
            return true;
        if (transaction->WillWriteFile(kept) != FilePrepared::Ready)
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

}  // namespace

bool FinishInstall(const InstallResult &installed, RunCallback &callback, RunLog &log,
                   InstallTransaction *transaction)
{
    for (const std::wstring *component : {&installed.playerControl, &installed.helperLibrary, &installed.updateHelper}) {
        const wchar_t *path = component->c_str();
        if (transaction && !transaction->WillRegister(path))
            return false;
        RegisterComponent(path, TRUE);
        HRESULT result = RegisterComponent(path, FALSE);
        log.Line(L"registered " + std::wstring(path) + L": " + HResultText(result));
        if (result != S_OK && !callback.GoOnAfterRegistrationFailure(result))
            return false;
    }
    std::wstring kept;
    if (!KeepInstaller(transaction, log, kept) || (transaction && !transaction->WillWriteEntry()))
        return false;
    bool written = WriteUninstallEntry(installed.targetFolder.c_str(), installed.carriedKiB, kept.c_str());
    log.Line((written ? L"uninstall entry written: " : L"uninstall entry could not be written: ") +
             (L"HKCU\\" + std::wstring(kUninstallEntryKey)));
    return written;
}


void ReplaceKeptInstaller(RunLog &log)
{
    std::wstring program = RunningProgramPath();
    std::wstring kept = KeptInstallerPath();
    if (program.empty() || kept.empty() || SameFile(program, kept))
        return;
    // The new copy is whole on the disk before it takes the name: a kill
    // leaves either copy, both of which uninstall.
    std::wstring fresh = kept + L".new";
    win32::OutputFile flushed;
    // Never copied into a file already there, which might be a link.
    DWORD error = ERROR_SUCCESS;
    bool replaced = RemoveOwnFile(fresh, error) != Removal::Stays &&
                    CopyFileW(program.c_str(), fresh.c_str(), TRUE) && flushed.Open(fresh.c_str(), OPEN_EXISTING) &&
                    flushed.Flush();
    flushed.Close();
    replaced = replaced && MoveFileExW(fresh.c_str(), kept.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (replaced) {
        log.Line(L"kept the installer as " + kept);
        return;
    }
    log.Line(L"the kept installer " + kept + L" stays at its previous version (error " +
             std::to_wstring(GetLastError()) + L"); it uninstalls this version all the same");
    RemoveOwnFile(fresh, error);
}

void RemoveOldPlayerControl(RunLog &log)
{
    using FolderQuery = UINT(WINAPI *)(LPWSTR, UINT);
    for (FolderQuery query : {FolderQuery(GetSystemDirectoryW), FolderQuery(GetWindowsDirectoryW)}) {
        // The calls fill a MAX_PATH buffer; a longer answer is not a folder.
        wchar_t folder[MAX_PATH];
        UINT length = query(folder, MAX_PATH);
        std::wstring path;
        if (length == 0 || length >= MAX_PATH || !JoinPath(path, folder, kOldPlayerControl) ||
            GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
            continue;
        if (DeleteFileW(path.c_str()))
            log.Line(L"removed the older player control " + path);
        else
            log.Line(L"could not remove the older player control " + path + L" (error " +
                     std::to_wstring(GetLastError()) + L")");
    }
}

}  // namespace plugsetup
