// The uninstaller's lines in the run's log: what it removed, and when a
// removal failed, every file and folder that is still there.
#pragma once

#include "shell/run_log.h"

// Paths are ANSI text of the process code page, as the uninstaller builds them.
// Whether the path names anything now.
bool PathPresent(const char *path);
// Logs the removal of `path`: removed when it was there before, or else
// what remains of it. Nothing when it was never there.
void LogRemoval(RunLog &log, const char *path, bool wasPresent, bool removed);
