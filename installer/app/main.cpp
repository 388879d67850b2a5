// plugsetup's entry point: one modeless dialog and its message loop, or with
// /S the whole run without any window. Every run first finishes the rollback
// of a run that was killed or crashed.
#include "command_switches.h"
#include "exit_codes.h"
#include "install_transaction.h"
#include "journal_replay.h"
#include "carried_payload.h"
#include "installer_dialog.h"
#include "installer_texts.h"
#include "run_lock.h"
#include "running_program.h"
#include "resource_ids.h"
#include "run_log.h"
#include "run_state.h"
#include "self_removal.h"
#include "silent_run.h"
#include "stale_entry.h"
#include "switch_help.h"
#include "system_library.h"
#include "target_folder.h"
#include "translate_text.h"

#include <windows.h>

#include <commctrl.h>

using namespace plugsetup;

namespace {

// How long a silent run waits for another run to end before it gives up
// with its own exit code.
constexpr DWORD kSilentLockWaitMs = 60 * 1000;

int RunWithDialog(HINSTANCE instance, int show, RunLog &log, InstallTransaction &transaction)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);

    DialogRun run = {&log, &transaction, {}};
    HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_INSTALLER), nullptr, InstallerDialogProc,
                                     reinterpret_cast<LPARAM>(&run));
    if (!dialog) {
        MessageBoxA(nullptr, "Fail to start self-extract program!", kInstallerCaption, MB_ICONWARNING);
        return 0;
    }
    ShowWindow(dialog, show);
    UpdateWindow(dialog);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageA(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return 0;
}

void RemoveOwnFile(HINSTANCE instance, RunLog &log)
{
    std::wstring file = ProgramFileNow();
    if (file.empty()) {
        log.Line(L"self-removal skipped: the installer's path does not fit");
        return;
    }
    StartSelfRemoval(instance, IDR_PURGIX, file.c_str(), log);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    // Before anything can load a library: a DLL planted beside a downloaded
    // installer must never be picked up.
    RestrictLibrarySearch();
    Program.instance = instance;

    CommandSwitches switches = ParseCommandSwitches(GetCommandLineW());
    SYSTEMTIME started;
    GetLocalTime(&started);
    RunLock lock;
    if (!lock.Acquire(switches.silent ? kSilentLockWaitMs : 0)) {
        if (switches.silent)
            return SilentRunLockedOut(switches, GetLastError(), started);
        if (!ShowRunningDialog())
            MessageBoxW(nullptr, TranslateText(kRunInProgress).c_str(), kInstallerCaptionWide,
                        MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    RunLog log;
    // Even a run refused for its command line logs the recovery it made.
    bool logOpened = OpenRequestedLog(log, switches);
    DWORD logError = logOpened ? ERROR_SUCCESS : LogErrorNow();
    std::wstring qtvn = QtvnFolder();
    // Recovery always ends; what it could not put back is logged, and the
    // run asked for goes on, so that an install or uninstall is always
    // possible.
    bool recovered = RecoverInterruptedRun(qtvn, log) != Settled::Incomplete;
    RemoveEntryOfMissingUninstaller(log);

    int exitCode = 0;
    if (switches.silent) {
        exitCode = RunSilently(switches, FindCarriedPayload(instance), log, logError, Program.selfRemovalRequested);
    } else if (switches.help) {
        MessageBoxW(nullptr, SwitchHelpText().c_str(), kInstallerCaptionWide, MB_OK | MB_ICONINFORMATION);
        return 0;
    } else {
        if (!logOpened)
            MessageBoxW(nullptr, TranslateText(kLogNotCreated).c_str(), kInstallerCaptionWide, MB_OK | MB_ICONWARNING);
        log.Line(std::wstring(L"run: ") + GetCommandLineW());
        if (!recovered)
            MessageBoxW(nullptr, kRecoveryIncomplete, kInstallerCaptionWide, MB_OK | MB_ICONWARNING);
        InstallTransaction transaction(qtvn, log);
        exitCode = RunWithDialog(instance, show, log, transaction);
        log.Line(L"run ended, exit code 0");
    }
    if (Program.selfRemovalRequested)
        RemoveOwnFile(instance, log);
    return exitCode;
}
