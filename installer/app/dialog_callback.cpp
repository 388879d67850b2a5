#include "dialog_callback.h"

#include "component_registration.h"
#include "dialog_ids.h"
#include "gbk_message.h"
#include "install_worker.h"
#include "message_catalogue.h"
#include "uninstall_messages.h"
#include "worker_controls.h"

#include <commctrl.h>
#include <strsafe.h>

namespace plugsetup {

void DialogCallback::StartProgress()
{
    SendDlgItemMessageA(dialog_, IDC_PROGRESS, PBM_SETRANGE, 0, MAKELPARAM(1, 100));
    SendDlgItemMessageA(dialog_, IDC_PROGRESS, PBM_SETPOS, 0, 0);
    SetDlgItemTextA(dialog_, IDC_PERCENT, "");
    UpdateWindow(GetDlgItem(dialog_, IDC_PROGRESS));
}

void DialogCallback::ShowPercent(long percent)
{
    plugsetup::ShowPercent(dialog_, percent);
}

void DialogCallback::SetBar(int position)
{
    plugsetup::SetBar(dialog_, position);
}

void DialogCallback::SetStatus(const char *text)
{
    plugsetup::SetStatus(dialog_, text);
}

void DialogCallback::SetStatusWide(const wchar_t *text)
{
    plugsetup::SetStatusWide(dialog_, text);
}

bool DialogCallback::CancelRequested()
{
    return plugsetup::CancelRequested();
}

void DialogCallback::WorkerEnded(bool uninstallSwitch, bool twiceSwitch)
{
    SendDlgItemMessageA(dialog_, IDC_PROGRESS, PBM_SETPOS, 0, 0);
    SetDlgItemTextA(dialog_, IDC_PERCENT, "");
    UpdateWindow(dialog_);
    if (uninstallSwitch) {
        CheckDlgButton(dialog_, IDC_INSTALL, BST_UNCHECKED);
        CheckDlgButton(dialog_, IDC_UNINSTALL, BST_CHECKED);
    }
    if (twiceSwitch)
        PostMessageA(dialog_, WM_COMMAND, IDC_OK, 0);
    PostMessageA(dialog_, WM_COMMAND, IDC_OK, 0);
}

void DialogCallback::ReportError(const char *text)
{
    ShowError(dialog_, text);
}

CopyAnswer DialogCallback::AskAfterFailedCopy(const char *fileName, int)
{
    char prompt[kCopyPromptCapacity];
    // Cannot fail for a checked container's name; never show a cut prompt.
    if (FAILED(StringCchPrintfA(prompt, sizeof prompt, kCopyPromptFormat, fileName)))
        return CopyAnswer::Ignore;
    switch (GbkMessageBox(dialog_, prompt, kCopyPromptCaption, MB_ABORTRETRYIGNORE)) {
    case IDRETRY:
        return CopyAnswer::Retry;
    case IDABORT:
        return CopyAnswer::Abort;
    default:
        return CopyAnswer::Ignore;
    }
}

bool DialogCallback::GoOnAfterRegistrationFailure(HRESULT result)
{
    ReportRegistrationError(dialog_, result);
    return false;
}

void DialogCallback::ReportUninstallOutcome(bool complete)
{
    if (complete)
        GbkMessageBox(dialog_, kCompleteText, kCompleteCaption, MB_OK);
    else
        GbkMessageBox(dialog_, kIncompleteText, kIncompleteCaption, MB_OK);
}

DWORD WINAPI InstallWorker(LPVOID setup)
{
    const WorkerSetup &given = *static_cast<const WorkerSetup *>(setup);
    DialogCallback callback(given.dialog);
    RunInstallWorker(callback, *given.log, given.transaction);
    return 0;
}

}  // namespace plugsetup
