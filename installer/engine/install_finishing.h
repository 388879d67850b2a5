// The finishing sequence of an install: the components registered, the
// installer kept with the installation, the uninstall entry written.
#pragma once

#include "install_transaction.h"
#include "install_worker.h"
#include "run_callback.h"
#include "run_log.h"

namespace plugsetup {

// Registers the components, keeps a copy of the installer with the
// installation and writes the uninstall entry naming it, each step recorded
// in `transaction` first; false when a registration failure ended it (the
// callback's choice) or a step failed. The caller commits or rolls back.
bool FinishInstall(const InstallResult &installed, RunCallback &callback, RunLog &log,
                   InstallTransaction *transaction);
// After the commit: the kept installer, when it is another program than
// this one, is replaced by this one; a failure is logged and leaves the
// previous copy, which uninstalls as well.
void ReplaceKeptInstaller(RunLog &log);

// The differently named player control of older versions, in the system's
// folders: removed (and logged) only once a payload has been accepted, by an
// install after its commit, so that a failed or refused run leaves it.
void RemoveOldPlayerControl(RunLog &log);

}  // namespace plugsetup
