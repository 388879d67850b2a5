/*
 * Shows a run's progress in the dialog's controls and polls for its cancellation. Each update sets
 * a control and then has it painted at once, and a changed status line is also announced to
 * accessibility tools.
 */
#include "worker_controls.h"

#include "dialog_ids.h"
#include "installer_state.h"
#include "installer_texts.h"

#include <commctrl.h>
#include <strsafe.h>

namespace plugsetup {

namespace {

constexpr DWORD kCancelCheckMs = 100;

// UpdateWindow paints a pending change directly instead of leaving it until the dialog's message
// queue is otherwise empty.
void Repaint(HWND dialog, int id)
{
    UpdateWindow(GetDlgItem(dialog, id));
}

// A screen reader speaks the status line as it changes; the bar, named by
// the line, changes its name with it.
void AnnounceStatus(HWND dialog)
{
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, GetDlgItem(dialog, IDC_STATUS), OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, GetDlgItem(dialog, IDC_PROGRESS), OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace

void SetBar(HWND dialog, int position)
{
    SendDlgItemMessageA(dialog, IDC_PROGRESS, PBM_SETPOS, WPARAM(position), 0);
    Repaint(dialog, IDC_PROGRESS);
}

void SetPercentText(HWND dialog, const char *text)
{
    SetDlgItemTextA(dialog, IDC_PERCENT, text);
    Repaint(dialog, IDC_PERCENT);
}

void ShowPercent(HWND dialog, long percent)
{
    // The bar moves first and does not depend on the text being formatted.
    SetBar(dialog, int(percent));
    char text[MAX_PATH];
    if (SUCCEEDED(StringCchPrintfA(text, MAX_PATH, "%ld%%", percent)))
        SetPercentText(dialog, text);
}

long PercentOf(unsigned done, unsigned total)
{
    // 2 of 3 gives 66.67 and so 66; 3 of 3 gives 100. `total` must not be zero.
    return long(double(done) / double(total) * 100.0);
}

void SetStatus(HWND dialog, const char *text)
{
    SetDlgItemTextA(dialog, IDC_STATUS, text);
    Repaint(dialog, IDC_STATUS);
    AnnounceStatus(dialog);
}

void SetStatusWide(HWND dialog, const wchar_t *text)
{
    SetDlgItemTextW(dialog, IDC_STATUS, text);
    Repaint(dialog, IDC_STATUS);
    AnnounceStatus(dialog);
}

void ShowError(HWND dialog, const char *text)
{
    MessageBoxA(dialog, text, kInstallerCaption, MB_OK | MB_ICONERROR);
}

bool CancelRequested()
{
    // Without a cancellation each call takes the full wait, so a loop that checks once per file is
    // slowed by about 100 ms a file.
    return WaitForSingleObject(Installer.CancelEvent, kCancelCheckMs) == WAIT_OBJECT_0;
}

}  // namespace plugsetup
