#include "installer_dialog.h"

#include <oleacc.h>

#include "accessible_names.h"
#include "carried_payload.h"
#include "dialog_controls.h"
#include "first_argument.h"
#include "install_finishing.h"
#include "installer_texts.h"
#include "progress_controls.h"
#include "resource_ids.h"
#include "run_state.h"
#include "target_folder.h"
#include "translate_text.h"
#include "uninstall_finishing.h"

namespace plugsetup {

namespace {

// Code of the quit message; the entry point does not use it.
constexpr int kQuitCode = 18;
// How long the close handling lets a signalled worker run on to the end of
// its rollback and clean-up.
constexpr DWORD kWorkerEndGraceMs = 5000;
// Posted by the initialisation when the target folder does not fit, so that
// the message shows once the dialog is on screen.
constexpr UINT kTargetFolderTooLong = WM_APP + 1;

struct ControlText {
    int id;
    const char *english;
};

const ControlText kInitialTexts[] = {
    {IDC_STATUS, "QTVN Web Player Install"},
    {IDC_INSTALL, "Install"},
    {IDC_UNINSTALL, "UnInstall"},
    {IDC_OK, "OK"},
    {IDC_CANCEL, "Cancel"},
    {IDC_HINT, "Please Close Internet Explorer"},
};

DialogRun &RunOf(HWND dialog)
{
    return *reinterpret_cast<DialogRun *>(GetWindowLongPtrA(dialog, DWLP_USER));
}

void InitialiseDialog(HWND dialog, DialogRun &run)
{
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&run));
    SetWindowTextA(dialog, kInstallerCaption);
    Program.bigIcon.Reset(LoadIconA(Program.instance, MAKEINTRESOURCEA(IDI_INSTALLER)));
    SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Program.bigIcon.get()));
    // The title bar's icon drawn for its own size at the display's scale, not
    // shrunk from the big one; shared, so the system releases it.
    SendMessageA(dialog, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadImageA(Program.instance, MAKEINTRESOURCEA(IDI_INSTALLER), IMAGE_ICON,
                                                     GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                                     LR_SHARED)));

    std::wstring target = TargetFolder();
    if (!target.empty()) {
        Program.cancelEvent.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        // Recorded even for /u: the user may untick UnInstall, and then the
        // copies go back.
        run.worker = {dialog,
                      Program.cancelEvent.get(),
                      Program.instance,
                      run.log,
                      run.transaction,
                      {target, FindCarriedPayload(Program.instance)},
                      {}};
        if (Program.cancelEvent)
            Program.workerThread.Reset(CreateThread(nullptr, 0, InstallWorker, &run.worker, 0, nullptr));
    } else {
        PostMessageA(dialog, kTargetFolderTooLong, 0, 0);
    }
    // The box of the run asked for, from the start.
    CheckDlgButton(dialog, FirstArgumentIs('u') ? IDC_UNINSTALL : IDC_INSTALL, BST_CHECKED);
    for (const ControlText &text : kInitialTexts)
        SetDlgItemTextW(dialog, text.id, TranslateText(text.english).c_str());
    // Screen readers read the bar by the status line above it, as it changes.
    win32::SetAccessibleNameFrom(GetDlgItem(dialog, IDC_PROGRESS), GetDlgItem(dialog, IDC_STATUS),
                                 ROLE_SYSTEM_PROGRESSBAR);
}

// No worker can run: say why, then end as a failed worker run ends, with
// the bar and the percentage cleared and OK pressed.
void ReportTargetFolderTooLong(HWND dialog)
{
    SetBar(dialog, 0);
    SetPercentText(dialog, L"");
    ShowError(dialog, kCreateDataFileFailed);
    PostMessageA(dialog, WM_COMMAND, IDC_OK, 0);
}

// Waits for the worker to end, handling meanwhile only the messages sent to
// this thread (the worker's synchronous control updates), so that nothing
// the user does is acted on.
void WaitForWorkerEnd(HANDLE worker)
{
    DWORD start = GetTickCount();
    for (DWORD elapsed = 0; elapsed < kWorkerEndGraceMs; elapsed = GetTickCount() - start) {
        if (MsgWaitForMultipleObjects(1, &worker, FALSE, kWorkerEndGraceMs - elapsed, QS_SENDMESSAGE) !=
            WAIT_OBJECT_0 + 1)
            return;
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

void HandleClose(HWND dialog)
{
    Program.bigIcon.Close();
    HANDLE worker = Program.workerThread.get();
    DWORD exitCode = 0;
    if (Program.workerThread && GetExitCodeThread(worker, &exitCode) && exitCode == STILL_ACTIVE) {
        if (Program.cancelEvent)
            SetEvent(Program.cancelEvent.get());
        // The process ends soon after: the worker's rollback and clean-up
        // must have run by then, or its temporary files would stay.
        WaitForWorkerEnd(worker);
    }
    // Closed between the worker's end and OK: what the install changed goes
    // back. A worker still running is left to the next run's recovery.
    if (!Program.workerThread || (GetExitCodeThread(worker, &exitCode) && exitCode != STILL_ACTIVE))
        RunOf(dialog).transaction->RollBack();
    Program.cancelEvent.Close();
    PostQuitMessage(kQuitCode);
}

bool WorkerRunning()
{
    DWORD exitCode = 0;
    return Program.workerThread && GetExitCodeThread(Program.workerThread.get(), &exitCode) &&
           exitCode == STILL_ACTIVE;
}

// Neither box ticked: no choice was made, so nothing is finished. The run
// goes back as after a cancel: the previous installation as it was, and
// the downloaded installer stays.
void LeaveUnfinished(HWND dialog)
{
    RunLog &log = *RunOf(dialog).log;
    log.Line(L"neither Install nor UnInstall ticked: nothing finished, the run is rolled back");
    RunOf(dialog).transaction->RollBack();
    SetStatus(dialog, TranslateText("Neither Install nor UnInstall ticked: the run was rolled back.").c_str());
}

// `byButton`: pressed by the user (the worker presses OK with no control).
void HandleOk(HWND dialog, bool byButton)
{
    // Pressed while the worker runs: the close handling stops the worker and
    // takes its changes back; nothing is finished, and the transaction is
    // never touched while the worker still records into it.
    if (byButton && WorkerRunning()) {
        PostMessageA(dialog, WM_DESTROY, 0, 0);
        return;
    }
    InstallTransaction &transaction = *RunOf(dialog).transaction;
    const InstallResult &installed = RunOf(dialog).worker.outcome.installed;
    DialogCallback callback(dialog, Program.cancelEvent.get(), Program.instance);
    bool install = IsDlgButtonChecked(dialog, IDC_INSTALL) == BST_CHECKED;
    bool uninstall = IsDlgButtonChecked(dialog, IDC_UNINSTALL) == BST_CHECKED;
    if (!install && !uninstall) {
        LeaveUnfinished(dialog);
    } else if (installed.ComponentsReady() && install) {
        if (FinishInstall(installed, callback, *RunOf(dialog).log, &transaction)) {
            if (transaction.Commit()) {
                ReplaceKeptInstaller(*RunOf(dialog).log);
                RemoveOldPlayerControl(*RunOf(dialog).log);
            }
        } else {
            transaction.RollBack();
        }
    } else {
        // The copies stay for the uninstall, or they are the whole install
        // of a payload without a main component.
        bool committed = transaction.Commit();
        if (installed.ComponentsReady()) {
            if (committed)
                RemoveOldPlayerControl(*RunOf(dialog).log);
            // Nothing more to confirm while the uninstall runs.
            EnableWindow(GetDlgItem(dialog, IDC_OK), FALSE);
            if (FinishUninstall(installed, callback, *RunOf(dialog).log))
                Program.selfRemovalRequested = true;
        }
    }
    PostMessageA(dialog, WM_DESTROY, 0, 0);
}

// The two boxes are independent, but at most one stays checked.
void KeepOneBox(HWND dialog, int clicked, int other)
{
    if (IsDlgButtonChecked(dialog, clicked) == BST_CHECKED)
        CheckDlgButton(dialog, other, BST_UNCHECKED);
}

INT_PTR HandleCommand(HWND dialog, int id, LPARAM control)
{
    switch (id) {
    case IDC_OK:
        HandleOk(dialog, control != 0);
        return TRUE;
    case IDC_INSTALL:
        KeepOneBox(dialog, IDC_INSTALL, IDC_UNINSTALL);
        return FALSE;
    case IDC_UNINSTALL:
        KeepOneBox(dialog, IDC_UNINSTALL, IDC_INSTALL);
        return FALSE;
    case IDC_CANCEL:
        // As the close box: the worker rolls back before the process ends.
        HandleClose(dialog);
        return FALSE;
    default:
        // Enter and Esc (IDOK, IDCANCEL) do nothing.
        return FALSE;
    }
}

}  // namespace

INT_PTR CALLBACK InstallerDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        InitialiseDialog(dialog, *reinterpret_cast<DialogRun *>(lParam));
        return TRUE;
    case WM_COMMAND:
        return HandleCommand(dialog, LOWORD(wParam), lParam);
    case kTargetFolderTooLong:
        ReportTargetFolderTooLong(dialog);
        return TRUE;
    case WM_CLOSE:
    case WM_DESTROY:
        HandleClose(dialog);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace plugsetup
