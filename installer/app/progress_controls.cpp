/*
 * Changes the dialog's progress controls and repaints each one at once, so that progress shows
 * even before the next paint message is due. The worker reaches these functions through
 * DialogCallback, and the dialog calls some of them itself.
 */
#include "progress_controls.h"

#include "dialog_controls.h"
#include "installer_texts.h"

#include <commctrl.h>
#include <string>

namespace plugsetup {

namespace {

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

void SetPercentText(HWND dialog, const wchar_t *text)
{
    SetDlgItemTextW(dialog, IDC_PERCENT, text);
    Repaint(dialog, IDC_PERCENT);
}

void ShowPercent(HWND dialog, long percent)
{
    // The bar's range starts at 1, so 0 percent leaves it at that lower bound while the text reads
    // "0%".
    SetBar(dialog, int(percent));
    SetPercentText(dialog, (std::to_wstring(percent) + L"%").c_str());
}

void SetStatus(HWND dialog, const wchar_t *text)
{
    SetDlgItemTextW(dialog, IDC_STATUS, text);
    Repaint(dialog, IDC_STATUS);
    // Comes after the new text is set, since a screen reader fetches the name when the event
    // arrives.
    AnnounceStatus(dialog);
}

void ShowError(HWND dialog, const wchar_t *text)
{
    MessageBoxW(dialog, text, kInstallerCaptionWide, MB_OK | MB_ICONERROR);
}

}  // namespace plugsetup
