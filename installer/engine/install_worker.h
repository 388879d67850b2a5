// The install worker: unpacks the carried container into the temporary
// folder, copies its files into the target folder, records the component
// paths and, in an ordinary run, presses OK on the dialog, whatever the
// outcome.
#pragma once

#include "install_transaction.h"
#include "run_callback.h"
#include "run_failure.h"
#include "run_log.h"

#include <windows.h>

#include <string>

namespace plugsetup {

// The carried container as the program holds it (its "SETUP" resource).
struct CarriedPayload {
    const void *bytes = nullptr;
    DWORD size = 0;
};

// What the worker is given: where the carried files go (ending in a
// backslash) and the container to take them from.
struct WorkerInput {
    std::wstring targetFolder;
    CarriedPayload payload;
};

// What a successful run leaves for the finishing sequence.
struct InstallResult {
    std::wstring targetFolder;
    // Empty until the worker has finished successfully.
    std::wstring playerControl;
    std::wstring helperLibrary;
    std::wstring updateHelper;
    // KiB of the carried files, recorded with the component paths.
    DWORD carriedKiB = 0;

    // The components are ready once the worker has recorded the player control.
    bool ComponentsReady() const { return !playerControl.empty(); }
};

enum class WorkerResult { Done, Failed, Refused };

struct WorkerOutcome {
    // Refused: the payload failed a check; Failed: anything else that ended
    // the run early, a cancellation included. Unless Done, what the run
    // changed has been rolled back.
    WorkerResult result = WorkerResult::Failed;
    InstallResult installed;
    // The error that ended the run, when one did (a cancellation has none).
    RunFailure failure;
};

// One run, reported through `callback`; `outcome` is filled before the
// callback hears of the run's end, so that whoever answers that end can
// read it. `transaction` records every change of an install run; an
// uninstall run passes none, and its copies never stop it.
void RunInstallWorker(const WorkerInput &input, RunCallback &callback, RunLog &log, InstallTransaction *transaction,
                      WorkerOutcome &outcome);

}  // namespace plugsetup
