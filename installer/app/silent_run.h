// A run with /S: no window is created and no question asked; the exit code
// tells the outcome.
#pragma once

#include "command_switches.h"
#include "install_worker.h"
#include "run_log.h"

#include <windows.h>

namespace plugsetup {

// The whole install or uninstall, finished before it returns; the exit code.
// `logOpened`: the log the command line asked for could be made; `payload`:
// the carried container. A complete uninstall sets `selfRemoval`.
int RunSilently(const CommandSwitches &switches, const CarriedPayload &payload, RunLog &log, bool logOpened,
                bool &selfRemoval);

// A silent run that could not get the run lock (`error`: why): its log says
// so, and nothing else is done; the exit code.
int SilentRunLockedOut(const CommandSwitches &switches, DWORD error);

}  // namespace plugsetup
