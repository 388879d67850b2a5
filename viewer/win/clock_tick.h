// The once-a-second tick of 时钟1 and the start values of the shutdown row.
#pragma once

#include "main_window.h"

namespace tvdesk {

// Writes `time` and `日期` from the local time, then runs the shutdown check.
void RunClockTick(MainWindowState &state);
// Fills the shutdown row with the moment three minutes ago.
void FillShutdownRowWithPastMoment(MainWindowState &state);

}  // namespace tvdesk
