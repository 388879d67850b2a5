// The install worker: unpacks the carried container into the temporary
// folder, copies its files into TargetFolder, records the component paths
// and, in an ordinary run, presses OK on the dialog, whatever the outcome.
#pragma once

#include "install_transaction.h"
#include "run_callback.h"
#include "run_log.h"

#include <windows.h>

namespace plugsetup {

enum class WorkerResult { Done, Failed, Refused };

struct WorkerOutcome {
    // Refused: the payload failed a check; Failed: anything else that ended
    // the run early, a cancellation included. Unless Done, what the run
    // changed has been rolled back.
    WorkerResult result = WorkerResult::Failed;
};

// One run, reported through `callback`. `transaction` records every change
// of an install run; an uninstall run passes none, and its copies never
// stop it.
WorkerOutcome RunInstallWorker(RunCallback &callback, RunLog &log, InstallTransaction *transaction);

}  // namespace plugsetup
