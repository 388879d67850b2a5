// What a channel choice brings besides the new page, whatever chose it
// (button, menu, key): the channel it leaves is kept for the recall key, a
// retry of the page it leaves is dropped, and in full screen the new
// channel's name shows over the picture.
#pragma once

#include "shown_channel.h"

namespace tvdesk {

struct MainWindowState;

// Called as `channel` is chosen, before it becomes the current one.
void NoteChannelChange(MainWindowState &state, const ShownChannel &channel);
// Goes back to the channel shown before the current one; pressed again it
// returns. Nothing before a second channel was ever chosen.
void RecallPreviousChannel(MainWindowState &state);

}  // namespace tvdesk
