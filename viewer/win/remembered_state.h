// What tvdesk remembers between runs under its settings key: the last
// channel of the user's list (by the channel's key), the window's place and
// "总在最前". Only a window that remembers (the program's) writes; what is
// read back is untrusted and ignored when out of range.
#pragma once

#include "main_window.h"
#include "viewer_settings.h"

namespace tvdesk {

// The channel just chosen, when it is one of the list's.
void RememberChannel(const MainWindowState &state);
// Chooses the list's channel remembered last, if the list still has it.
void ResumeLastChannel(MainWindowState &state);
// The window's place (as it stands out of full screen and minimized) and
// "总在最前", as the window is closed.
void RememberWindow(const MainWindowState &state);
// The place remembered, when it still lies on a monitor (else the window
// stays where it opened, on the primary one), and "总在最前".
void RestoreRememberedWindow(MainWindowState &state);

}  // namespace tvdesk
