// The shutdown row of the tools panel: 日期框1 and 编辑框1..3 hold the moment.
#pragma once

#include <windows.h>

#include "date_time.h"
#include "shutdown_check.h"

namespace tvdesk {

// Writes the moment: hour, minute and second without leading zeros, the date into the date box.
void WriteShutdownRow(HWND window, const CivilDateTime &moment);
// The four fields as they stand.
ShutdownFields ReadShutdownRow(HWND window);

// SYSTEMTIME <-> the portable date-time.
CivilDateTime ToCivil(const SYSTEMTIME &time);
SYSTEMTIME ToSystemTime(const CivilDateTime &civil);

}  // namespace tvdesk
