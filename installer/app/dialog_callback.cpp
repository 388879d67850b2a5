#include "dialog_callback.h"

#include "dialog_controls.h"
#include "message_catalogue.h"
#include "progress_controls.h"
#include "registration_report.h"
#include "translate_text.h"

#include <commctrl.h>

#include <string>

namespace plugsetup {

namespace {

constexpr DWORD kCancelCheckMs = 100;

// The copy prompt in the dialog's language, with the record's name in place
// of its one "%s".
std::wstring CopyPrompt(const wchar_t *fileName)
{
    std::wstring prompt = TranslateText(kCopyPromptFormat);
    size_t slot = prompt.find(L"%s");
    if (slot != std::wstring::npos)
        prompt.replace(slot, 2, fileName);
    return prompt;
}

}  // namespace

void DialogCallback::StartProgress()
{
    SendDlgItemMessageW(dialog_, IDC_PROGRESS, PBM_SETRANGE, 0, MAKELPARAM(1, 100));
    SendDlgItemMessageW(dialog_, IDC_PROGRESS, PBM_SETPOS, 0, 0);
    SetDlgItemTextW(dialog_, IDC_PERCENT, L"");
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

void DialogCallback::SetStatus(const wchar_t *text)
{
    plugsetup::SetStatus(dialog_, text);
}

// A failed wait counts as no cancellation.
bool DialogCallback::CancelRequested()
{
    return WaitForSingleObject(cancel_, kCancelCheckMs) == WAIT_OBJECT_0;
}

// The boxes stay as the user left them: /u ticked UnInstall at the start.
void DialogCallback::WorkerEnded(bool twiceSwitch)
{
    SendDlgItemMessageW(dialog_, IDC_PROGRESS, PBM_SETPOS, 0, 0);
    SetDlgItemTextW(dialog_, IDC_PERCENT, L"");
    UpdateWindow(dialog_);
    if (twiceSwitch)
        PostMessageW(dialog_, WM_COMMAND, IDC_OK, 0);
    PostMessageW(dialog_, WM_COMMAND, IDC_OK, 0);
}

void DialogCallback::ReportError(const wchar_t *text)
{
    ShowError(dialog_, text);
}

CopyAnswer DialogCallback::AskAfterFailedCopy(const wchar_t *fileName, int)
{
    std::wstring caption = TranslateText(kCopyPromptCaption);
    switch (MessageBoxW(dialog_, CopyPrompt(fileName).c_str(), caption.c_str(), MB_ABORTRETRYIGNORE)) {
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
    ReportRegistrationError(dialog_, resources_, result);
    return false;
}

void DialogCallback::ReportUninstallOutcome(bool complete)
{
    std::wstring text = TranslateText(complete ? "Uninstalled successfully, thank you for using it!"
                                               : "The uninstall is not complete,\nplease close other applications and "
                                                 "try again.");
    std::wstring caption = TranslateText(complete ? "Uninstall succeeded" : "Uninstall failed");
    MessageBoxW(dialog_, text.c_str(), caption.c_str(), MB_OK);
}

DWORD WINAPI InstallWorker(LPVOID setup)
{
    WorkerSetup &given = *static_cast<WorkerSetup *>(setup);
    DialogCallback callback(given.dialog, given.cancel, given.resources);
    RunInstallWorker(given.input, callback, *given.log, given.transaction, given.outcome);
    return 0;
}

}  // namespace plugsetup
