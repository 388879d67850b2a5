/*
 * Carries out a whole install or uninstall without a window and reduces it to an exit code.
 * RunSilently checks the switches and opens the log, then InstallOrUninstall prepares the folder,
 * runs the worker and calls the finishing step. The worker's list of copied files is kept, because
 * a failure during the worker or the install step takes those copies back.
 */
#include "shell/silent_run.h"

#include "engine/component_registration.h"
#include "engine/install_worker.h"
#include "engine/run_questions.h"
#include "engine/uninstall_entry.h"
#include "shell/exit_codes.h"
#include "shell/installer_state.h"
#include "shell/installer_texts.h"
#include "shell/run_log.h"
#include "shell/target_folder.h"

#include <initializer_list>

namespace {

std::wstring MeaningOf(int code)
{
    for (const ExitCodeMeaning &exit : kExitCodeMeanings) {
        if (exit.code == code)
            return exit.meaning;
    }
    return std::wstring();
}

void RemoveCopies(const std::vector<std::wstring> &copied, RunLog &log)
{
    for (const std::wstring &path : copied)
        log.Line((DeleteFileW(path.c_str()) ? L"removed " : L"could not remove ") + path);
}

// Takes back what a failed install registered, and the entry if this run
// wrote it.
void UndoInstall(const std::vector<std::wstring> &copied, bool entryWritten, RunLog &log)
{
    for (const wchar_t *path : {Installer.PlayerControlPath, Installer.HelperLibraryPath, Installer.UpdateHelperPath}) {
        // Each component is tried even if an earlier one fails, and the result is only logged. The
        // copies are deleted last, as unregistering still works on their paths.
        HRESULT result = RegisterComponent(nullptr, path, TRUE);
        log.Line(L"unregistered " + std::wstring(path) + L": " + HResultText(result));
    }
    if (entryWritten && DeleteUninstallEntry())
        log.Line(L"uninstall entry removed");
    RemoveCopies(copied, log);
}

int InstallOrUninstall(const CommandSwitches &switches, RunLog &log)
{
    int failed = switches.uninstall ? kExitUninstallIncomplete : kExitInstallFailed;
    if (PrepareTargetFolder() == 0) {
        log.AnsiLine(L"error: ", kCreateDataFileFailed);
        return failed;
    }
    log.Line(L"install folder " + std::wstring(Installer.TargetFolder));
    SilentQuestions questions;
    // No cancellation event: the worker's checks do not wait.
    WorkerOutcome worker = RunInstallWorker(nullptr, questions, log);
    // Nothing has been registered by this function yet, so removing the copies is enough.
    if (worker.result != WorkerResult::Done) {
        RemoveCopies(worker.copied, log);
        return worker.result == WorkerResult::Refused ? kExitPayloadRefused : failed;
    }
    // Without ready components there is nothing to finish: an install still counts as a success,
    // an uninstall as incomplete.
    if (!ComponentsReady())
        return switches.uninstall ? failed : kExitSuccess;
    if (switches.uninstall)
        return FinishUninstall(nullptr, questions, log) ? kExitSuccess : kExitUninstallIncomplete;
    for (int pass = 0; pass < (switches.twice ? 2 : 1); ++pass) {
        if (!FinishInstall(nullptr, questions, log)) {
            // A failure in pass 0 means no earlier pass has finished, so the entry is left alone;
            // a failure in pass 1 follows a completed pass 0, so the entry is removed too.
            UndoInstall(worker.copied, pass > 0, log);
            return kExitInstallFailed;
        }
    }
    return kExitSuccess;
}

}  // namespace

int RunSilently(const CommandSwitches &switches)
{
    // Help would need a window, so it is refused like a bad switch, before any log is opened.
    if (switches.bad || switches.help)
        return kExitBadCommandLine;
    RunLog log;
    // A requested log that cannot be opened stops the run before anything is installed or removed.
    if (!OpenRequestedLog(log, switches))
        return kExitBadCommandLine;
    log.Line(std::wstring(switches.uninstall ? L"silent uninstall: " : L"silent install: ") + GetCommandLineW());
    int code = InstallOrUninstall(switches, log);
    log.Line(L"outcome: " + MeaningOf(code) + L", exit code " + std::to_wstring(code));
    return code;
}
