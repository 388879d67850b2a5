// The player area: for a channel whose address is a stream, the player's
// window over the browser box (which stays blank beneath it), at the box's
// place and scale; for a page, the box alone. The player is tvplayer.dll,
// loaded from the program's folder when a stream is first chosen; without
// it pages play as ever and a stream says so. A play's failure tries the
// channel's next address at once, then the page retry schedule.
#pragma once

#include <windows.h>

namespace tvdesk {

struct MainWindowState;

// The channel just chosen (state.channel) goes to the player or the box:
// the old stream stops at once either way.
void ShowChannelInPlayer(MainWindowState &state);
// Whether the current channel is a stream the player plays.
bool StreamShows(const MainWindowState &state);
// The player's window to the browser box's client area, and the line over
// the picture after it; after every change of the box's place.
void FitPlayerArea(MainWindowState &state);
// kPlayerNotifyMessage: the play `play` changed its state.
void OnPlayerNotify(MainWindowState &state, WPARAM play);
// The stream's retry is due at the window's clock: true when it was taken
// (the next address plays); the caller keeps the timer otherwise.
bool TakeDueStreamRetry(MainWindowState &state);
// The player goes with the window.
void DropPlayer(MainWindowState &state);

}  // namespace tvdesk
