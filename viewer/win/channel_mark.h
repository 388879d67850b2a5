// The current channel's button stays marked, in the menu skin's frame, until
// another channel is chosen by any route: drawn over the button after it has
// painted itself (NM_CUSTOMDRAW). The window's title names the channel, and
// a regional channel is checked in the menu "地方卫视".
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "main_window.h"
#include "shown_channel.h"

namespace tvdesk {

// The chosen channel changed from `previous`: both buttons paint afresh.
void RedrawChannelMarks(const MainWindowState &state, const ShownChannel &previous);
// The title "QTVN 网络电视 - <name>" and the menu's check for the current
// channel, taken off `previous`.
void MarkChannelInTitleAndMenu(const MainWindowState &state, const ShownChannel &previous);
// Answers a button's NM_CUSTOMDRAW; true, with `result` set, when it was one.
bool OnChannelButtonDraw(const MainWindowState &state, const NMHDR &header, LRESULT &result);

}  // namespace tvdesk
