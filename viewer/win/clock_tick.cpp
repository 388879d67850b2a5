#include "clock_tick.h"

#include "clock_panel.h"
#include "element_ids.h"
#include "shutdown_row.h"
#include "wide_text.h"

namespace tvdesk {

namespace {

CivilDateTime LocalNow()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return ToCivil(now);
}

}  // namespace

void RunClockTick(MainWindowState &state)
{
    // Showing an already visible window would activate it every second.
    if (!IsWindowVisible(state.window))
        ShowWindow(state.window, SW_SHOWNA);
    const CivilDateTime now = LocalNow();
    SetDlgItemTextW(state.window, kTime, Utf8ToWide(ClockText(now)).c_str());
    SetDlgItemTextW(state.window, kDate, Utf8ToWide(DatePanelText(now)).c_str());
    RunShutdownCheck(now, ReadShutdownRow(state.window), state.power);
}

void FillShutdownRowWithPastMoment(MainWindowState &state)
{
    // One reading of the clock for all four fields: reading it afresh for
    // each could mix two seconds and, across midnight, put the moment nearly
    // a day ahead.
    WriteShutdownRow(state.window, AddSeconds(LocalNow(), -3 * 60));
}

}  // namespace tvdesk
