// Full screen: the player fills the monitor the window is on, borderless and
// topmost, every other element hidden; leaving it puts back the window's
// place, size, frame and panel exactly as they were.
#pragma once

#include <windows.h>

#include <vector>

#include "gdi_handles.h"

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
    Font nameFont;
    int nameFontDpi = 0;  // the display scale nameFont was made for
};

void EnterFullScreen(MainWindowState &state);
void LeaveFullScreen(MainWindowState &state);
void ToggleFullScreen(MainWindowState &state);
// Fits the window and the player to the monitor again (its resolution
// changed, or the monitor went away); nothing outside full screen.
void RefitFullScreen(MainWindowState &state);

}  // namespace tvdesk
