// A run with /S: no window is created and no question asked; the exit code
// tells the outcome.
#pragma once

#include "shell/command_switches.h"

// The whole install or uninstall, finished before it returns; the exit code.
int RunSilently(const CommandSwitches &switches);
