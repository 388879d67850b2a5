// The current channel's button stays marked, in the menu skin's frame, until
// another channel is chosen by any route: drawn over the button after it has
// painted itself (NM_CUSTOMDRAW).
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "channel_table.h"
#include "main_window.h"

namespace tvdesk {

// The id of the channel button that carries `channel`, or 0 (no channel, or
// a regional one).
int ChannelButtonId(const ChannelEntry *channel);
// The chosen channel changed from `previous`: both buttons paint afresh.
void RedrawChannelMarks(const MainWindowState &state, const ChannelEntry *previous);
// Answers a button's NM_CUSTOMDRAW; true, with `result` set, when it was one.
bool OnChannelButtonDraw(const MainWindowState &state, const NMHDR &header, LRESULT &result);

}  // namespace tvdesk
