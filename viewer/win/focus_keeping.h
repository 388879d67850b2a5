// Where the keyboard focus goes when the control holding it is hidden or
// covered, and how it comes back when the window is activated again: never
// onto the bare window while some control can take keys.
#pragma once

#include <windows.h>

#include "main_window.h"

namespace tvdesk {

// Whether `control` can take keys: a visible control of the window, enabled
// up to the window.
bool TakesKeysNow(const MainWindowState &state, HWND control);

// After an element was shown (`shownId`) or hidden (`shownId` 0): when the
// focus, held by `hadFocus` before, can no longer take keys, it moves to the
// element just shown (the calendar; the first channel button for the
// player), else to the next tab stop after `hadFocus`.
void KeepFocusReachable(MainWindowState &state, HWND hadFocus, int shownId);

// The window has no default button: a push button shows the default ring
// only while it has the focus. Once the focus has moved (by key, mouse or a
// panel change), a ring left on another button is taken off.
void DropStaleDefaultRing(MainWindowState &state);

// A key changed the channel: the focus (and with it the ring, so that Enter
// presses the channel shown) moves to the channel's button `buttonId`; for a
// channel without one (0), a focus on a channel button moves off the channel
// buttons to "↓更多↑". In full screen, where no button shows, nothing moves.
void FollowChannelByKey(MainWindowState &state, int buttonId);

// The window is deactivated or minimized: remembers the focused control.
void SaveFocus(MainWindowState &state);
// The window itself got the focus from `lostBy` (activation, restore, a
// focused control hidden): hands it back to that control or the remembered
// one, or to the next tab stop after it, or to the first channel button.
void RestoreFocus(MainWindowState &state, HWND lostBy);

}  // namespace tvdesk
