/*
 * Carries out an install or uninstall without a window and reduces its result to one exit code.
 * RunSilently turns away unusable command lines, then InstallOrUninstall settles the target folder
 * and picks the branch. Both branches run the worker first and go on to finishing only when it
 * reports Done. Install works under a transaction that it commits at the end, while Uninstall has
 * none. SilentRunLockedOut is the separate way in for a run without the lock and opens its own
 * log.
 */
#include "silent_run.h"

#include "exit_codes.h"
#include "install_finishing.h"
#include "install_transaction.h"
#include "install_worker.h"
#include "installer_texts.h"
#include "silent_callback.h"
#include "target_folder.h"
#include "uninstall_finishing.h"

namespace plugsetup {

namespace {

std::wstring MeaningOf(int code)
{
    for (const ExitCodeMeaning &exit : kExitCodeMeanings) {
        if (exit.code == code)
            return exit.meaning;
    }
    // A code without a row gives an empty text; the outcome line still shows its number.
    return std::wstring();
}

int Uninstall(const WorkerInput &input, RunLog &log, bool &selfRemoval)
{
    SilentCallback callback;
    // Its copies never stop an uninstall; only a payload it cannot read does.
    WorkerOutcome worker;
    RunInstallWorker(input, callback, log, nullptr, worker);
    if (worker.result == WorkerResult::Refused)
        return kExitPayloadRefused;
    // Finishing works from the component paths the worker recorded, so without them the uninstall
    // counts as incomplete.
    if (worker.result != WorkerResult::Done || !worker.installed.ComponentsReady())
        return kExitUninstallIncomplete;
    // One result serves twice: the program's file is marked for removal exactly when the exit code
    // is success.
    selfRemoval = FinishUninstall(worker.installed, callback, log);
    return selfRemoval ? kExitSuccess : kExitUninstallIncomplete;
}

// Every change is recorded first; any failure puts the previous
// installation back exactly as it was.
int Install(const CommandSwitches &switches, const WorkerInput &input, RunLog &log)
{
    SilentCallback callback;
    InstallTransaction transaction(QtvnFolder(), log);
    WorkerOutcome worker;
    RunInstallWorker(input, callback, log, &transaction, worker);
    if (worker.result != WorkerResult::Done)
        return worker.result == WorkerResult::Refused ? kExitPayloadRefused : kExitInstallFailed;
    // One pass, or two after /a. Both passes get the same transaction, so a failure in the second
    // rolls back that shared transaction.
    for (int pass = 0; worker.installed.ComponentsReady() && pass < (switches.twice ? 2 : 1); ++pass) {
        if (!FinishInstall(worker.installed, callback, log, &transaction)) {
            transaction.RollBack();
            return kExitInstallFailed;
        }
    }
    if (!transaction.Commit())
        return kExitInstallFailed;
    // Runs only once the commit has succeeded; neither of these two calls can change the exit code
    // any more.
    ReplaceKeptInstaller(log);
    RemoveOldPlayerControl(log);
    return kExitSuccess;
}

int InstallOrUninstall(const CommandSwitches &switches, const CarriedPayload &payload, RunLog &log,
                       bool &selfRemoval)
{
    WorkerInput input = {TargetFolder(), payload};
    // Both folders must be known before the worker starts; if either is empty, the run ends here
    // with the failure code of its mode.
    if (input.targetFolder.empty() || QtvnFolder().empty()) {
        log.Line(std::wstring(L"error: ") + kCreateDataFileFailed);
        return switches.uninstall ? kExitUninstallIncomplete : kExitInstallFailed;
    }
    log.Line(L"install folder " + input.targetFolder);
    return switches.uninstall ? Uninstall(input, log, selfRemoval) : Install(switches, input, log);
}

}  // namespace

int RunSilently(const CommandSwitches &switches, const CarriedPayload &payload, RunLog &log, bool logOpened,
                bool &selfRemoval)
{
    // /? is refused as well, since a silent run has nowhere to show the help.
    if (switches.bad || switches.help || !logOpened)
        return kExitBadCommandLine;
    log.Line(std::wstring(switches.uninstall ? L"silent uninstall: " : L"silent install: ") + GetCommandLineW());
    int code = InstallOrUninstall(switches, payload, log, selfRemoval);
    log.Line(L"outcome: " + MeaningOf(code) + L", exit code " + std::to_wstring(code));
    return code;
}

int SilentRunLockedOut(const CommandSwitches &switches, DWORD error)
{
    RunLog log;
    // A bad command line outranks the held lock: the code is then 5, not 6.
    if (!OpenRequestedLog(log, switches) || switches.bad || switches.help)
        return kExitBadCommandLine;
    log.Line(std::wstring(switches.uninstall ? L"silent uninstall: " : L"silent install: ") + GetCommandLineW());
    // The 60 s is fixed text, not derived from the wait given to RunLock::Acquire; change the two
    // together.
    log.Line(L"error: the run lock could not be taken within 60 s (error " + std::to_wstring(error) + L")");
    log.Line(L"outcome: " + MeaningOf(kExitRunInProgress) + L", exit code " + std::to_wstring(kExitRunInProgress));
    return kExitRunInProgress;
}

}  // namespace plugsetup
