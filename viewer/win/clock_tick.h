// The once-a-second tick of 时钟1 and the start values of the shutdown row.
#pragma once

#include "main_window.h"

namespace tvdesk {

// Writes `time` and `日期` from the window's clock, then runs the shutdown
// check: a due moment brings up the warning, and the row's status follows.
void RunClockTick(MainWindowState &state);
// Writes the shutdown row's status line for the fields as they stand now.
void RefreshShutdownStatus(MainWindowState &state);
// Fills the shutdown row with the moment three minutes ago and starts the
// shutdown watch with those values, which never fire.
void StartShutdownRow(MainWindowState &state);

}  // namespace tvdesk
