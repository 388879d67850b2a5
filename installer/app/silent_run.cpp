#include "silent_run.h"

#include "exit_codes.h"
#include "install_finishing.h"
#include "install_transaction.h"
#include "install_worker.h"
#include "installer_texts.h"
#include "silent_callback.h"
#include "target_folder.h"
#include "uninstall_finishing.h"
#include "wide_text.h"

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

std::wstring OutcomeLine(int code)
{
    return L"outcome: " + MeaningOf(code) + L", exit code " + std::to_wstring(code);
}

std::wstring StartLine(const CommandSwitches &switches)
{
    return std::wstring(switches.uninstall ? L"silent uninstall: " : L"silent install: ") + GetCommandLineW();
}

// Without a log, what a refused run has to say goes where a caller can
// still see it: the standard error (when the caller gave one) and the
// debugger's output.
void WriteWithoutLog(const std::wstring &line)
{
    std::wstring text = L"plugsetup: " + line + L"\r\n";
    OutputDebugStringW(text.c_str());
    HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error == nullptr || error == INVALID_HANDLE_VALUE)
        return;
    std::string bytes = win32::Utf8From(text);
    DWORD written = 0;
    if (!WriteFile(error, bytes.data(), DWORD(bytes.size()), &written, nullptr) || written != bytes.size())
        OutputDebugStringW(L"plugsetup: the standard error could not be written\r\n");
}

// Why the run cannot start: the switch or word refused, /? (which shows
// nothing without a window), or the log that could not be made.
std::wstring RefusalOf(const CommandSwitches &switches, DWORD logError)
{
    if (logError != ERROR_SUCCESS) {
        std::wstring log = switches.log == LogRequest::GivenPath ? L"the log " + switches.logPath
                                                                 : std::wstring(L"a new log in %TEMP%");
        return log + L" cannot be created (system error " + std::to_wstring(logError) + L")";
    }
    if (switches.bad)
        return switches.refusal;
    return L"/? shows nothing in a silent run";
}

int Refuse(const CommandSwitches &switches, RunLog &log, DWORD logError, const SYSTEMTIME &started)
{
    const std::wstring lines[] = {StartLine(switches), L"refused: " + RefusalOf(switches, logError),
                                  OutcomeLine(kExitBadCommandLine)};
    for (const std::wstring &line : lines) {
        if (logError == ERROR_SUCCESS)
            log.LineAt(started, line);
        else
            WriteWithoutLog(line);
    }
    return kExitBadCommandLine;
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

int RunSilently(const CommandSwitches &switches, const CarriedPayload &payload, RunLog &log, DWORD logError,
                bool &selfRemoval)
{
    if (switches.bad || switches.help || logError != ERROR_SUCCESS) {
        SYSTEMTIME now;
        GetLocalTime(&now);
        return Refuse(switches, log, logError, now);
    }
    log.Line(StartLine(switches));
    int code = InstallOrUninstall(switches, payload, log, selfRemoval);
    log.Line(OutcomeLine(code));
    return code;
}

int SilentRunLockedOut(const CommandSwitches &switches, DWORD error, const SYSTEMTIME &started)
{
    RunLog log;
    DWORD logError = OpenRequestedLog(log, switches) ? ERROR_SUCCESS : LogErrorNow();
    if (switches.bad || switches.help || logError != ERROR_SUCCESS)
        return Refuse(switches, log, logError, started);
    log.LineAt(started, StartLine(switches));
    log.LineAt(started, L"another plugsetup run holds the installation: waiting up to 60 s");
    log.Line(L"error: the run lock could not be taken within 60 s (error " + std::to_wstring(error) +
             L"); nothing was done");
    log.Line(OutcomeLine(kExitRunInProgress));
    return kExitRunInProgress;
}

}  // namespace plugsetup
