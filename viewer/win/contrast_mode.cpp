#include "contrast_mode.h"

#include "element_ids.h"
#include "high_contrast.h"
#include "lunar_month_view.h"
#include "menu_skin.h"

namespace tvdesk {

void FollowContrastSetting(MainWindowState &state)
{
    const bool on = state.contrast ? state.contrast->HighContrast() : SystemHighContrast();
    if (on == state.highContrast)
        return;
    state.highContrast = on;
    for (HMENU menu : {state.regionalMenu.get(), state.extraMenu.get()}) {
        if (on)
            RemoveMenuSkin(menu);
        else
            ApplyMenuSkin(menu);
    }
    SendMessageW(GetDlgItem(state.window, kCalendar), LMV_SETHIGHCONTRAST, on ? TRUE : FALSE, 0);
    RedrawWindow(state.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

LRESULT SystemLabelColours(HDC dc)
{
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

void PaintSystemBackground(HWND window, HDC dc)
{
    RECT client = {};
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
}

}  // namespace tvdesk
