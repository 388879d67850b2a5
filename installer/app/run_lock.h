// One plugsetup run at a time in a session: two runs would share the
// installation, its journal and its registrations, and one could roll back
// the other's work in progress.
#pragma once

#include "system_handles.h"

#include <windows.h>

class RunLock {
public:
    // Waits up to `waitMs` for a run in progress to end. A run that was
    // killed has left the lock abandoned, which counts as free.
    bool Acquire(DWORD waitMs);
    ~RunLock();

private:
    win32::KernelHandle mutex_;
    bool held_ = false;
};

// The dialog of the run in progress, brought to the front (restored if
// minimized); false when it shows none.
bool ShowRunningDialog();
