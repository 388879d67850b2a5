// What the main window does with its commands, its timers and system
// commands, and at its end. Its window procedure (main_window.cpp) is the
// one switch over its messages; it calls these.
#pragma once

#include <windows.h>

namespace tvdesk {

struct MainWindowState;

// WM_COMMAND: a button, the label "频道选择", a menu entry, a notification
// of the browser box or an edit box. True when it is handled.
bool OnWindowCommand(MainWindowState &state, WPARAM wParam, LPARAM lParam);
// WM_TIMER: true for a timer of the window's own.
bool OnWindowTimer(MainWindowState &state, UINT_PTR id);
// WM_SYSCOMMAND: true when it is handled (an item the window added to its
// system menu); otherwise the system carries it out.
bool OnWindowSysCommand(MainWindowState &state, WPARAM command);
// WM_DESTROY: the timers stop, the warning and the browser box go, and the
// message loop ends.
void OnWindowDestroyed(MainWindowState &state);

}  // namespace tvdesk
