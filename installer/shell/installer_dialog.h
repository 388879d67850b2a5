// Dialog 1100: its initialisation, commands and close handling.
#pragma once

#include <windows.h>

INT_PTR CALLBACK InstallerDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
