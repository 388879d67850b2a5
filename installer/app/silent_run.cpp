#include "silent_run.h"

#include "component_registration.h"
#include "exit_codes.h"
#include "install_finishing.h"
#include "install_transaction.h"
#include "install_worker.h"
#include "installer_state.h"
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
    return std::wstring();
}

int Uninstall(RunLog &log)
{
    SilentCallback callback;
    // Its copies never stop an uninstall; only a payload it cannot read does.
    WorkerOutcome worker = RunInstallWorker(callback, log, nullptr);
    if (worker.result == WorkerResult::Refused)
        return kExitPayloadRefused;
    if (worker.result != WorkerResult::Done || !ComponentsReady())
        return kExitUninstallIncomplete;
    return FinishUninstall(nullptr, callback, log) ? kExitSuccess : kExitUninstallIncomplete;
}

// Every change is recorded first; any failure puts the previous
// installation back exactly as it was.
int Install(const CommandSwitches &switches, RunLog &log)
{
    SilentCallback callback;
    InstallTransaction transaction(QtvnFolder(), log);
    WorkerOutcome worker = RunInstallWorker(callback, log, &transaction);
    if (worker.result != WorkerResult::Done)
        return worker.result == WorkerResult::Refused ? kExitPayloadRefused : kExitInstallFailed;
    for (int pass = 0; ComponentsReady() && pass < (switches.twice ? 2 : 1); ++pass) {
        if (!FinishInstall(nullptr, callback, log, &transaction)) {
            transaction.RollBack();
            return kExitInstallFailed;
        }
    }
    if (!transaction.Commit())
        return kExitInstallFailed;
    ReplaceKeptInstaller(log);
    RemoveOldPlayerControl(log);
    return kExitSuccess;
}

int InstallOrUninstall(const CommandSwitches &switches, RunLog &log)
{
    if (PrepareTargetFolder() == 0 || QtvnFolder().empty()) {
        log.AnsiLine(L"error: ", kCreateDataFileFailed);
        return switches.uninstall ? kExitUninstallIncomplete : kExitInstallFailed;
    }
    log.Line(L"install folder " + std::wstring(Installer.TargetFolder));
    return switches.uninstall ? Uninstall(log) : Install(switches, log);
}

}  // namespace

int RunSilently(const CommandSwitches &switches, RunLog &log, bool logOpened)
{
    if (switches.bad || switches.help || !logOpened)
        return kExitBadCommandLine;
    log.Line(std::wstring(switches.uninstall ? L"silent uninstall: " : L"silent install: ") + GetCommandLineW());
    int code = InstallOrUninstall(switches, log);
    log.Line(L"outcome: " + MeaningOf(code) + L", exit code " + std::to_wstring(code));
    return code;
}

int SilentRunLockedOut(const CommandSwitches &switches, DWORD error)
{
    RunLog log;
    if (!OpenRequestedLog(log, switches) || switches.bad || switches.help)
        return kExitBadCommandLine;
    log.Line(std::wstring(switches.uninstall ? L"silent uninstall: " : L"silent install: ") + GetCommandLineW());
    log.Line(L"error: the run lock could not be taken within 60 s (error " + std::to_wstring(error) + L")");
    log.Line(L"outcome: " + MeaningOf(kExitRunInProgress) + L", exit code " + std::to_wstring(kExitRunInProgress));
    return kExitRunInProgress;
}

}  // namespace plugsetup
