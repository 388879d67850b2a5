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

// The hour, minute and second boxes take digits only, two at most.
void PrepareShutdownFields(HWND window);
// Whether `box` is the hour, minute or second box and holds no value in its
// range: it is then drawn marked.
bool ShutdownFieldInvalid(HWND box);
// Writes the status line (定时状态) for the fields and the watch as the tick
// left them; an unchanged text is not written again.
void ShowShutdownStatus(HWND window, const ShutdownWatch &watch, const ShutdownFields &fields,
                        const CivilDateTime &now);

// SYSTEMTIME <-> the portable date-time.
CivilDateTime ToCivil(const SYSTEMTIME &time);
SYSTEMTIME ToSystemTime(const CivilDateTime &civil);

}  // namespace tvdesk
