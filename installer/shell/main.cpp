// plugsetup's entry point: one modeless dialog and its message loop, or with
// /S the whole run without any window.
#include "shell/command_switches.h"
#include "shell/dialog_ids.h"
#include "shell/installer_dialog.h"
#include "shell/installer_state.h"
#include "shell/installer_texts.h"
#include "shell/run_log.h"
#include "shell/silent_run.h"
#include "shell/switch_help.h"
#include "shell/system_library.h"
#include "uninstall/self_removal.h"

#include <windows.h>

#include <commctrl.h>

namespace {

int RunWithDialog(HINSTANCE instance, int show, RunLog &log)
{
    // The progress bar class has to be registered before the dialog is created, since a template
    // using an unregistered class fails to open.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);

    // Its address is passed on as the WM_INITDIALOG parameter; it stays valid until the message
    // loop below has ended.
    DialogRun run = {&log, {}};
    HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_INSTALLER), nullptr, InstallerDialogProc,
                                     reinterpret_cast<LPARAM>(&run));
    if (!dialog) {
        MessageBoxA(nullptr, "Fail to start self-extract program!", kInstallerCaption, MB_ICONWARNING);
        return 0;
    }
    ShowWindow(dialog, show);
    UpdateWindow(dialog);

    MSG message;
    // GetMessage returns 0 for the quit message and -1 for an error; comparing with 0 ends the
    // loop on both.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // Keyboard handling such as Tab is done in this call, and a message it has handled must
        // not be dispatched again.
        if (!IsDialogMessageA(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    // Before anything can load a library: a DLL planted beside a downloaded
    // installer must never be picked up.
    RestrictLibrarySearch();
    Installer.instance = instance;

    CommandSwitches switches = ParseCommandSwitches(GetCommandLineW());
    int exitCode = 0;
    // Silent is tested before help, so a command line with both opens no window and is answered by
    // RunSilently with its bad command line code.
    if (switches.silent) {
        exitCode = RunSilently(switches);
    } else if (switches.help) {
        MessageBoxW(nullptr, SwitchHelpText().c_str(), kInstallerCaptionWide, MB_OK | MB_ICONINFORMATION);
        return 0;
    } else {
        RunLog log;
        // Here a log that cannot be created only brings a warning; the run goes on and its lines
        // are dropped.
        if (!OpenRequestedLog(log, switches))
            MessageBoxW(nullptr, kLogNotCreated, kInstallerCaptionWide, MB_OK | MB_ICONWARNING);
        log.Line(std::wstring(L"run: ") + GetCommandLineW());
        exitCode = RunWithDialog(instance, show, log);
        log.Line(L"run ended, exit code 0");
    }
    // Reached after silent and dialog runs alike, when the log object is already gone and its file
    // closed.
    if (Installer.SelfRemovalRequested)
        StartSelfRemoval(instance);
    return exitCode;
}
