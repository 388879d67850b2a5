// The worker's view of the dialog: synchronous updates of the progress bar,
// the percentage text and the status line, its error boxes and its 100 ms
// cancellation checks.
#pragma once

#include <windows.h>

namespace plugsetup {

void SetBar(HWND dialog, int position);
// Bar, then percentage text "N%".
void ShowPercent(HWND dialog, long percent);
// (done / total) x 100 in floating point, truncated toward zero.
long PercentOf(unsigned done, unsigned total);
void SetPercentText(HWND dialog, const char *text);
void SetStatus(HWND dialog, const char *text);
void SetStatusWide(HWND dialog, const wchar_t *text);
void ShowError(HWND dialog, const char *text);
// Waits 100 ms for CancelEvent; a failed wait counts as no cancellation.
bool CancelRequested();

}  // namespace plugsetup
