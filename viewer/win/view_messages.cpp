/*
 * Sorts the main window's messages to the full-screen, page-retry and system-menu code. A case
 * that returns true has set *result and ends the handling; size, display and destroy messages are
 * only observed and return false, so the window still handles them itself.
 */
#include "view_messages.h"

#include "element_ids.h"
#include "full_screen.h"
#include "main_window.h"
#include "page_reload.h"
#include "system_menu_items.h"

namespace tvdesk {

bool HandleViewMessage(MainWindowState &state, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    switch (message) {
    case WM_SYSCOMMAND:
        if (!RunSystemMenuItem(state, wParam))
            return false;
        *result = 0;
        return true;
    case WM_COMMAND:
        // The null check matters: menu and accelerator commands have a zero lParam, which would
        // equal a missing host.
        if (!state.browser.host || reinterpret_cast<HWND>(lParam) != state.browser.host || HIWORD(wParam) == 0)
            return false;
        OnBrowserNotification(state, HIWORD(wParam));
        *result = 0;
        return true;
    case WM_TIMER:
        if (wParam == kPageRetryTimer)
            OnPageRetryTimer(state);
        else if (wParam == kPointerHideTimer)
            OnPointerHideTimer(state);
        else
            return false;
        *result = 0;
        return true;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            ResumePageRetry(state);
        return false;
    case WM_DISPLAYCHANGE:
        RefitFullScreen(state);
        return false;
    case WM_DESTROY:
        KillTimer(state.window, kPageRetryTimer);
        return false;
    default:
        return false;
    }
}

}  // namespace tvdesk
