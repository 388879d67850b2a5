// Creates the layout's elements as child windows of the main window, with
// their texts, fonts and stacking order, at the window's display scale; and
// lays them out again when the scale changes.
#pragma once

#include "main_window.h"

namespace tvdesk {

void CreateLayoutElements(MainWindowState &state);
// Every element's font at `state.dpi`, the old fonts released afterwards.
void SetElementFonts(MainWindowState &state);
// Every element at its place for `state.dpi`, the cover showing its picture;
// in full screen the player keeps the whole monitor.
void PlaceLayoutElements(MainWindowState &state);

}  // namespace tvdesk
