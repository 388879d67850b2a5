// The window's background and cover pictures, drawn for its display scale at
// the exact sizes of the client area and the player: nothing is stored in
// the program, nothing shrunk or stretched when shown.
#pragma once

#include "main_window.h"

namespace tvdesk {

// Draws both pictures for `state.dpi`, with the brushes made of them.
void LoadWindowPictures(MainWindowState &state);

}  // namespace tvdesk
