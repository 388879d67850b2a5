// What a screen reader reads for the window's controls that have no label
// of their own before them, or whose text is not words: the shutdown row's
// boxes, the lottery boxes, the cover, the player (named for its channel)
// and the date panel (as words).
#pragma once

#include "date_time.h"
#include "main_window.h"

namespace tvdesk {

// Names the controls once they exist.
void NameWindowControls(const MainWindowState &state);
// The player's name for the channel chosen last: "播放器：" and its name.
void NamePlayer(const MainWindowState &state);
// The date panel's name for what the tick wrote at `now`.
void NameDatePanel(const MainWindowState &state, const CivilDateTime &now);

}  // namespace tvdesk
