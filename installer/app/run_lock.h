// One plugsetup run at a time for the user, in every session of theirs: two
// runs would share the installation, its journal and its registrations, and
// one could roll back the other's work in progress. The lock is a file
// beside the per-user QTVN folder, held open without sharing; the system
// closes it (and deletes it) when its holder ends, even by a kill.
#pragma once

#include "system_handles.h"

#include <windows.h>

#include <string>

namespace plugsetup {

class RunLock {
public:
    // Waits up to `waitMs` for a run in progress to end; false when another
    // run still holds the lock, or it cannot be made (GetLastError says why).
    bool Acquire(DWORD waitMs);

private:
    win32::KernelHandle file_;
};

// The dialog of the run in progress brought to the front (restored if
// minimized), or the box it shows; false when it shows none.
bool ShowRunningDialog();

}  // namespace plugsetup
