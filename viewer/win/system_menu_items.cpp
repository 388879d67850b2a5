/*
 * Adds two items to the window's system menu, runs them when their WM_SYSCOMMAND comes, and keeps
 * the check mark in step with state.alwaysOnTop.
 */
#include "system_menu_items.h"

#include "element_ids.h"
#include "full_screen.h"
#include "main_window.h"
#include "window_topmost.h"

namespace tvdesk {

void AddSystemMenuItems(HWND window)
{
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu)
        return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING | MF_UNCHECKED, kSystemAlwaysOnTop, L"总在最前");
    AppendMenuW(menu, MF_STRING, kSystemFullScreen, L"全屏 (F11)");
}

void SetAlwaysOnTop(MainWindowState &state, bool onTop)
{
    state.alwaysOnTop = onTop;
    CheckMenuItem(GetSystemMenu(state.window, FALSE), kSystemAlwaysOnTop,
                  MF_BYCOMMAND | (onTop ? MF_CHECKED : MF_UNCHECKED));
    // In full screen only the flag and the check mark change here; the window's own topmost state
    // is left alone.
    if (!state.fullScreen.on)
        SetWindowTopmost(state.window, onTop);
}

bool RunSystemMenuItem(MainWindowState &state, WPARAM command)
{
    // The system keeps the low four bits of a system command for itself.
    switch (static_cast<int>(command & 0xFFF0)) {
    // The item ids must have their low four bits clear, or the masked command could not match
    // them.
    case kSystemAlwaysOnTop:
        SetAlwaysOnTop(state, !state.alwaysOnTop);
        return true;
    case kSystemFullScreen:
        ToggleFullScreen(state);
        return true;
    default:
        return false;
    }
}

}  // namespace tvdesk
