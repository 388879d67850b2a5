// Showing and hiding the main window's elements, and what that means for the
// elements stacked with them (the layout lists them topmost first).
#pragma once

#include "main_window.h"

namespace tvdesk {

// Shows or hides an element. Labels stacked above it paint the picture that
// lies under them, so they are repainted; then the keyboard's reach follows,
// and a focus that can no longer take keys moves on (focus_keeping.h).
void SetElementVisible(MainWindowState &state, int id, bool visible);

// Whether the player (the browser box) shows, rather than the tools panel.
bool PlayerShown(const MainWindowState &state);

// A control wholly covered by a visible element stacked above it cannot be
// seen, so it takes no keys either: it is disabled (Tab passes it by, typing
// never lands in it unseen) and enabled again once uncovered.
void UpdateKeyboardReach(MainWindowState &state);

}  // namespace tvdesk
