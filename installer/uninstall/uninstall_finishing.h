// The finishing sequence of an uninstall: the components unregistered and
// removed, the installation's tree and the uninstall entry taken away.
#pragma once

#include "run_callback.h"
#include "run_log.h"

#include <windows.h>

namespace plugsetup {

// Unregisters and removes; true when the uninstall was complete.
bool FinishUninstall(HWND dialog, RunCallback &callback, RunLog &log);

}  // namespace plugsetup
