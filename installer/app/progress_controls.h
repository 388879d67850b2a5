// The dialog's progress as the worker updates it: synchronous updates of the
// bar, the percentage text and the status line, and its error box.
#pragma once

#include <windows.h>

namespace plugsetup {

void SetBar(HWND dialog, int position);
// Bar, then percentage text "N%".
void ShowPercent(HWND dialog, long percent);
void SetPercentText(HWND dialog, const wchar_t *text);
void SetStatus(HWND dialog, const wchar_t *text);
void ShowError(HWND dialog, const wchar_t *text);

}  // namespace plugsetup
