// The window's system menu (Alt+Space, or a right-click on the title strip)
// gains "总在最前", a check item that keeps the window above all others, and
// "全屏 (F11)". Both last only as long as the program runs.
#pragma once

#include <windows.h>

namespace tvdesk {

struct MainWindowState;

// Appends the two items below a separator.
void AddSystemMenuItems(HWND window);
// Runs the WM_SYSCOMMAND of one of the items; false for any other command.
bool RunSystemMenuItem(MainWindowState &state, WPARAM command);
// Sets "总在最前" and its check mark; in full screen the window stays
// topmost and takes the setting when it leaves.
void SetAlwaysOnTop(MainWindowState &state, bool onTop);

}  // namespace tvdesk
