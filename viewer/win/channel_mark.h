// The current channel's button stays marked, in the menu skin's frame, until
// another channel is chosen by any route: drawn over the button after it has
// painted itself (NM_CUSTOMDRAW). The window's title names the channel, and
// a regional channel is checked in the menu "地方卫视".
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
// The title "QTVN 网络电视 - <caption>" and the menu's check for the current channel.
void MarkChannelInTitleAndMenu(const MainWindowState &state);
// Answers a button's NM_CUSTOMDRAW; true, with `result` set, when it was one.
bool OnChannelButtonDraw(const MainWindowState &state, const NMHDR &header, LRESULT &result);

}  // namespace tvdesk
