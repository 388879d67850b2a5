// Self-registration of the installed components, and the finishing
// sequences that the dialog's OK command runs.
#pragma once

#include "engine/install_transaction.h"
#include "engine/run_callback.h"
#include "shell/run_log.h"

#include <windows.h>

// (code AND 0xFFFF) OR 0x80070000 for a nonzero Win32 error code; 0 stays 0.
HRESULT ToHResult(DWORD code);
// Loads the library by its full path and calls DllRegisterServer, or
// DllUnregisterServer when the low byte of `unregister` is set.
HRESULT RegisterComponent(HWND owner, const wchar_t *path, BOOL unregister);
void ReportRegistrationError(HWND owner, HRESULT result);

// Registers the components, keeps a copy of the installer with the
// installation and writes the uninstall entry naming it, each step recorded
// in `transaction` first; false when a registration failure ended it (the
// callback's choice) or a step failed. The caller commits or rolls back.
bool FinishInstall(HWND dialog, RunCallback &callback, RunLog &log, InstallTransaction *transaction);
// Unregisters and removes; true when the uninstall was complete.
bool FinishUninstall(HWND dialog, RunCallback &callback, RunLog &log);
