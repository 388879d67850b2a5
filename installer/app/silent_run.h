// A run with /S: no window is created and no question asked; the exit code
// tells the outcome.
#pragma once

#include "command_switches.h"
#include "run_log.h"

// The whole install or uninstall, finished before it returns; the exit code.
// `logOpened`: the log the command line asked for could be made;
// `recovered`: no interrupted run is left to roll back.
int RunSilently(const CommandSwitches &switches, RunLog &log, bool logOpened, bool recovered);
