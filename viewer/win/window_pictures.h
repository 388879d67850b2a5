// The window's background and cover pictures for its display scale: the one
// drawn for that scale when the program carries it, else the nearest larger
// one (or the largest) resized with a smooth filter.
#pragma once

#include "main_window.h"

namespace tvdesk {

// Loads both pictures for `state.dpi`, with the brushes made of them.
void LoadWindowPictures(MainWindowState &state);

}  // namespace tvdesk
