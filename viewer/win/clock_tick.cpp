#include "clock_tick.h"

#include "clock_panel.h"
#include "control_names.h"
#include "element_ids.h"
#include "shutdown_row.h"
#include "shutdown_warning.h"
#include "wide_text.h"

namespace tvdesk {

void RunClockTick(MainWindowState &state)
{
    // Showing an already visible window would activate it every second.
    if (!IsWindowVisible(state.window))
        ShowWindow(state.window, SW_SHOWNA);
    const CivilDateTime now = state.clock->Now();
    SetDlgItemTextW(state.window, kTime, win32::Utf8ToWide(ClockText(now)).c_str());
    SetDlgItemTextW(state.window, kDate, win32::Utf8ToWide(DatePanelText(now)).c_str());
    NameDatePanel(state, now);
    const ShutdownFields fields = ReadShutdownRow(state.window);
    // The moment warns first; the warning's countdown switches off.
    if (ShutdownDue(state.shutdownWatch, now, fields))
        StartShutdownWarning(state);
    ShowShutdownStatus(state.window, state.shutdownWatch, fields, now);
}

void StartShutdownRow(MainWindowState &state)
{
    // One reading of the clock for all four fields and the watch: reading it
    // afresh for each could mix two seconds and, across midnight, put the
    // moment nearly a day ahead.
    const CivilDateTime start = state.clock->Now();
    WriteShutdownRow(state.window, AddSeconds(start, -3 * 60));
    const ShutdownFields fields = ReadShutdownRow(state.window);
    state.shutdownWatch = StartShutdownWatch(fields, start);
    ShowShutdownStatus(state.window, state.shutdownWatch, fields, start);
}

}  // namespace tvdesk
