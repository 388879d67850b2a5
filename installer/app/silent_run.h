// A run with /S: no window is created and no question asked; the exit code
// tells the outcome.
#pragma once

#include "command_switches.h"
#include "install_worker.h"
#include "run_log.h"

#include <windows.h>

namespace plugsetup {

// The whole install or uninstall, finished before it returns; the exit code.
// `logError`: ERROR_SUCCESS when the log the command line asked for is open
// (or none was asked for), else why it could not be made; `payload`: the
// carried container. A complete uninstall sets `selfRemoval`. A run refused
// for its command line logs what it refused; one without its log says why
// on the standard error and the debugger's output.
int RunSilently(const CommandSwitches &switches, const CarriedPayload &payload, RunLog &log, DWORD logError,
                bool &selfRemoval);

// A silent run that could not get the run lock (`error`: why), having
// waited since `started`: its log says so, each line stamped with the
// moment of its step, and nothing else is done; the exit code.
int SilentRunLockedOut(const CommandSwitches &switches, DWORD error, const SYSTEMTIME &started);

}  // namespace plugsetup
