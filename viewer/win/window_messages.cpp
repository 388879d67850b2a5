#include "window_messages.h"

#include "channel_name_window.h"
#include "clock_tick.h"
#include "element_ids.h"
#include "focus_keeping.h"
#include "full_screen.h"
#include "main_window.h"
#include "menu_skin.h"
#include "page_reload.h"
#include "player_area.h"
#include "remembered_state.h"
#include "system_menu_items.h"
#include "window_commands.h"
#include "window_keys.h"

namespace tvdesk {

namespace {

struct TimerRoute {
    UINT_PTR id;
    void (*run)(MainWindowState &);
};

constexpr TimerRoute kTimerRoutes[] = {
    {kClockTimer, RunClockTick},
    {kChannelNumberTimer, OnChannelNumberTimer},
    {kPointerHideTimer, OnPointerHideTimer},
    {kPageRetryTimer, OnPageRetryTimer},
    {kPassingLineTimer, ShowAreaLine},
};

}  // namespace

bool OnWindowCommand(MainWindowState &state, WPARAM wParam, LPARAM lParam)
{
    const HWND from = reinterpret_cast<HWND>(lParam);
    const WORD code = HIWORD(wParam);
    // The browser box tells of its page with codes of its own.
    if (state.browser.host && from == state.browser.host && code != 0) {
        OnBrowserNotification(state, code);
        return true;
    }
    // Buttons, the label's click and menu entries all notify with code 0.
    if (code == 0 && RunWindowCommand(state, LOWORD(wParam)))
        return true;
    // The mark of a shutdown field follows its text as it is typed.
    if (code == EN_CHANGE)
        InvalidateRect(from, nullptr, TRUE);
    return false;
}

bool OnWindowTimer(MainWindowState &state, UINT_PTR id)
{
    for (const TimerRoute &route : kTimerRoutes)
        if (route.id == id) {
            route.run(state);
            return true;
        }
    return false;
}

bool OnWindowSysCommand(MainWindowState &state, WPARAM command)
{
    if (RunSystemMenuItem(state, command))
        return true;
    if ((command & 0xFFF0) == SC_MINIMIZE)
        SaveFocus(state);
    return false;
}

void OnWindowDestroyed(MainWindowState &state)
{
    RememberWindow(state);
    for (const TimerRoute &route : kTimerRoutes)
        KillTimer(state.window, route.id);
    // The warning counts down for this window only.
    DropShutdownWarning(state);
    StopPointerWait(state);
    // The player's window lies in the box.
    DropPlayer(state);
    DestroyBrowserBox(state.browser);
    // No download outlives the window, nor posts to it.
    state.downloads.AbandonAll();
    // The menus go with the state; the skin's data for them goes now.
    RemoveMenuSkin(state.regionalMenu.get());
    RemoveMenuSkin(state.extraMenu.get());
    PostQuitMessage(0);
}

}  // namespace tvdesk
