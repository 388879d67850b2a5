// The program's run state, shared by the dialog thread and the entry point:
// the module, the dialog's worker with its cancel event, the dialog's icon
// and whether the program's file is to be removed after the run.
#pragma once

#include "icon_owner.h"
#include "system_handles.h"

#include <windows.h>

namespace plugsetup {

struct RunState {
    HINSTANCE instance = nullptr;
    // Manual-reset; signalled only by the dialog's close handling.
    win32::KernelHandle cancelEvent;
    // Read for its exit code; closed with the state.
    win32::KernelHandle workerThread;
    win32::IconOwner bigIcon;
    // Set after a complete uninstall; read by the entry point after the loop.
    bool selfRemovalRequested = false;
};

extern RunState Program;

}  // namespace plugsetup
