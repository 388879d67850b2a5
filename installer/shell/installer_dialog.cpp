/*
 * Drives the installer dialog from its first message to the quit message. Initialisation prepares
 * the target folder and starts the worker thread, OK finishes the install or uninstall, and
 * closing signals the worker to stop and ends the message loop. The steps share their handles
 * through the global Installer object, so each one tests what the earlier steps managed to create.
 */
#include "shell/installer_dialog.h"

#include "engine/component_registration.h"
#include "engine/install_worker.h"
#include "shell/dialog_ids.h"
#include "shell/installer_state.h"
#include "shell/installer_texts.h"
#include "shell/target_folder.h"
#include "shell/translate_text.h"

namespace {

// Code of the quit message; the entry point does not use it.
constexpr int kQuitCode = 18;
// How long the close handling gives a running worker to see the cancellation.
constexpr DWORD kCancelGraceMs = 500;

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

void InitialiseDialog(HWND dialog)
{
    Installer.dialog = dialog;
    SetWindowTextA(dialog, kInstallerCaption);
    Installer.bigIcon = LoadIconA(Installer.instance, MAKEINTRESOURCEA(IDI_INSTALLER));
    SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Installer.bigIcon));

    // A length of 0 means there is no usable folder; then neither event nor worker is created and
    // the dialog still appears.
    if (PrepareTargetFolder() > 0) {
        // Manual reset: once set, the event stays set for every later check. It is made before the
        // thread, so that it exists when the worker begins.
        Installer.CancelEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        if (Installer.CancelEvent)
            Installer.workerThread = CreateThread(nullptr, 0, InstallWorker, dialog, 0, &Installer.workerThreadId);
    }
    CheckDlgButton(dialog, IDC_INSTALL, BST_CHECKED);
    for (const ControlText &text : kInitialTexts)
        SetDlgItemTextA(dialog, text.id, TranslateText(text.english));
}

void HandleClose()
{
    // This can run more than once, for WM_CLOSE and for WM_DESTROY, so the icon and the event are
    // set to null once released.
    if (Installer.bigIcon) {
        DestroyIcon(Installer.bigIcon);
        Installer.bigIcon = nullptr;
    }
    DWORD exitCode = 0;
    if (Installer.workerThread && GetExitCodeThread(Installer.workerThread, &exitCode) && exitCode == STILL_ACTIVE) {
        if (Installer.CancelEvent)
            SetEvent(Installer.CancelEvent);
        // Deliberately no message servicing: the worker's synchronous control
        // updates wait, so it can only reach its next cancellation check.
        DWORD start = GetTickCount();
        // The unsigned difference survives the wrap of the tick count: from 0xFFFFFF00 to
        // 0x00000100 it gives 512, which ends the wait.
        while (GetTickCount() - start < kCancelGraceMs) {
        }
    }
    if (Installer.CancelEvent) {
        CloseHandle(Installer.CancelEvent);
        Installer.CancelEvent = nullptr;
    }
    PostQuitMessage(kQuitCode);
}

void HandleOk(HWND dialog)
{
    if (ComponentsReady()) {
        // With both boxes clear, the uninstall branch is taken.
        if (IsDlgButtonChecked(dialog, IDC_INSTALL) == BST_CHECKED)
            FinishInstall(dialog);
        else
            FinishUninstall(dialog);
    }
    // Posted, not sent, so this command is finished before HandleClose runs. It is only a message
    // to the dialog procedure and does not itself destroy the window.
    PostMessageA(dialog, WM_DESTROY, 0, 0);
}

// The two boxes are independent, but at most one stays checked.
void KeepOneBox(HWND dialog, int clicked, int other)
{
    // Clearing a box leaves the other as it is, so both can be clear. CheckDlgButton raises no
    // click notification, so this does not call itself again.
    if (IsDlgButtonChecked(dialog, clicked) == BST_CHECKED)
        CheckDlgButton(dialog, other, BST_UNCHECKED);
}

INT_PTR HandleCommand(HWND dialog, int id)
{
    switch (id) {
    case IDC_OK:
        HandleOk(dialog);
        return TRUE;
    case IDC_INSTALL:
        KeepOneBox(dialog, IDC_INSTALL, IDC_UNINSTALL);
        return FALSE;
    case IDC_UNINSTALL:
        KeepOneBox(dialog, IDC_UNINSTALL, IDC_INSTALL);
        return FALSE;
    case IDC_CANCEL:
        PostQuitMessage(kQuitCode);
        return FALSE;
    default:
        // Enter and Esc (IDOK, IDCANCEL) do nothing.
        return FALSE;
    }
}

}  // namespace

INT_PTR CALLBACK InstallerDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        InitialiseDialog(dialog);
        return TRUE;
    case WM_COMMAND:
        return HandleCommand(dialog, LOWORD(wParam));
    case WM_CLOSE:
    case WM_DESTROY:
        HandleClose();
        return TRUE;
    default:
        return FALSE;
    }
}
