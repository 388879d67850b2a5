#include "clock_tick.h"

#include <string>

#include "clock_panel.h"
#include "control_names.h"
#include "element_ids.h"
#include "shutdown_row.h"
#include "shutdown_warning.h"
#include "wide_text.h"
#include "window_text.h"

namespace tvdesk {

namespace {

// A label written with its own text repaints all the same: idle costs that
// every second, and the date panel changes once a day.
void ShowChangedText(HWND label, const std::wstring &text)
{
    if (label && win32::ReadWindowText(label) != text)
        SetWindowTextW(label, text.c_str());
}

}  // namespace

void RunClockTick(MainWindowState &state)
{
    // Showing an already visible window would activate it every second.
    if (!IsWindowVisible(state.window))
        ShowWindow(state.window, SW_SHOWNA);
    const CivilDateTime now = state.clock->Now();
    ShowChangedText(GetDlgItem(state.window, kTime), win32::Utf8ToWide(ClockText(now)));
    ShowChangedText(GetDlgItem(state.window, kDate), win32::Utf8ToWide(DatePanelText(now)));
    NameDatePanel(state, now);
    const ShutdownFields fields = ReadShutdownRow(state.window);
    // The moment warns first; the warning's countdown switches off. Without
    // a warning nothing switches off unannounced.
    if (ShutdownDue(state.shutdownWatch, now, fields) && !StartShutdownWarning(state))
        EndShutdownWarning(state.shutdownWatch, false);
    ShowShutdownStatus(state.window, state.shutdownWatch, fields, now);
}

void RefreshShutdownStatus(MainWindowState &state)
{
    ShowShutdownStatus(state.window, state.shutdownWatch, ReadShutdownRow(state.window), state.clock->Now());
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
