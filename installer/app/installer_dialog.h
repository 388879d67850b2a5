// Dialog 1100: its initialisation, commands and close handling.
#pragma once

#include "dialog_callback.h"
#include "run_log.h"

#include <windows.h>

namespace plugsetup {

// What the entry point hands the dialog as its creation parameter; it
// outlives the dialog and the dialog's worker.
struct DialogRun {
    RunLog *log;
    // Records an install run's changes, from the worker's copies to the
    // entry written by OK; committed or rolled back before the dialog ends.
    InstallTransaction *transaction;
    WorkerSetup worker;
};

INT_PTR CALLBACK InstallerDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace plugsetup
