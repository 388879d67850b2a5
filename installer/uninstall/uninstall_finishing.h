// The finishing sequence of an uninstall: the components unregistered and
// removed, the installation's tree and the uninstall entry taken away.
#pragma once

#include "install_worker.h"
#include "run_callback.h"
#include "run_log.h"

namespace plugsetup {

// Unregisters and removes the components `installed` names; true when the
// uninstall was complete. The progress and the outcome reach the user
// through `callback`.
bool FinishUninstall(const InstallResult &installed, RunCallback &callback, RunLog &log);

}  // namespace plugsetup
