// Full screen: the player fills the monitor the window is on, borderless and
// topmost, every other element hidden; leaving it puts back the window's
// place, size, frame and panel exactly as they were.
#pragma once

#include <windows.h>

#include <vector>

#include "gdi_objects.h"

namespace tvdesk {

struct MainWindowState;

struct FullScreenView {
    bool on = false;
    // The window as it was before.
    RECT windowRect = {};
    LONG_PTR style = 0;
    std::vector<bool> shown;  // by layout row
    // The channel's name over the picture after a channel change; owned by
    // the main window, so it goes with it.
    HWND nameWindow = nullptr;
    win32::Font nameFont;
    bool nameIsNumber = false;  // it shows a channel number still being typed
    bool linePassing = false;   // it shows a passing line, not the player area's own
    HWND focusBefore = nullptr;  // the focused control, given back on leaving
    bool pointerHidden = false;  // the mouse pointer, hidden after a while without movement
    POINT pointerAt = {};        // where it last moved to
    // The last left button press on the picture, for a double-click.
    DWORD clickTime = 0;
    POINT clickAt = {};
    bool clickWaits = false;
    int nameFontDpi = 0;         // the display scale nameFont was made for
};

// How long the mouse pointer stays over the full-screen picture without moving.
inline constexpr UINT kPointerHideMs = 3000;

void EnterFullScreen(MainWindowState &state);
void LeaveFullScreen(MainWindowState &state);
void ToggleFullScreen(MainWindowState &state);
// Fits the window and the player to the monitor again (its resolution
// changed, or the monitor went away); nothing outside full screen.
void RefitFullScreen(MainWindowState &state);
// The window was activated or deactivated: in full screen it is topmost only
// while active (or while "总在最前" is checked), so that the program switched
// to is not covered by it.
void FollowActivation(MainWindowState &state, bool active);
// A mouse or key message for the window: a double-click on the picture
// toggles full screen, and in full screen a mouse movement shows the pointer
// again for kPointerHideMs. Never takes the message.
void WatchPictureMouse(MainWindowState &state, const MSG &message);
// The wait of kPointerHideTimer is over: the pointer hides in full screen.
void OnPointerHideTimer(MainWindowState &state);
// No more waiting, and the pointer shows.
void StopPointerWait(MainWindowState &state);

}  // namespace tvdesk
