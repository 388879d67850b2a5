// Loading the current channel's page again after the browser box reported it
// failed, on the schedule of page_retry.h, with one-shot timers, or at once
// when F5 is pressed in the page. A page of the user's list says over the
// picture that it failed and when it is tried again (player_line.h); no retry while the window is minimized
// (a due retry waits for the window to be restored) or while the tools
// panel covers the player.
#pragma once

#include <windows.h>

namespace tvdesk {

struct MainWindowState;

// The browser box's WM_COMMAND notification (its code in the high word):
// the page's outcome, or a key pressed in the page that asks for the
// channel's page afresh or for the recall of the previous channel.
void OnBrowserNotification(MainWindowState &state, WORD code);
// The current channel's page loaded afresh, the retries started anew.
void ReloadChannel(MainWindowState &state);
// The retry timer came.
void OnPageRetryTimer(MainWindowState &state);
// The window is shown again after being minimized: a retry that waits goes on.
void ResumePageRetry(MainWindowState &state);
// A channel choice or leaving the player: nothing more is retried, the
// stream's retries neither.
void StopPageRetry(MainWindowState &state);
// A retry of the channel's stream or page waits: its countdown shows in the
// player area's line, and the timer is set for the countdown's next second
// or the retry.
void ArmChannelRetry(MainWindowState &state);

}  // namespace tvdesk
