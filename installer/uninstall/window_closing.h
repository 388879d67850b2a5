// Closing the desktop client's windows and waiting for their processes.
#pragma once

namespace plugsetup {

// Polls of 100 ms that a window's process is given to end after WM_CLOSE:
// the wait ends the moment it ends, and a loaded machine can take many
// seconds to let a client shut down.
constexpr int kProcessWaitPolls = 300;
// Windows asked to close in one whole search, so that a client answering
// every WM_CLOSE with a new window cannot keep the uninstall going.
constexpr int kMaxWindowsAsked = 16;

// Asks the first top-level window titled `title`, if any, to close and waits
// for its process. False when the process was still running after the wait.
bool CloseFirstWindow(const char *title, int waitPolls);

// Does the same for every window titled `title` until none is left. A
// process that outlived its wait is not waited for again. False when a
// process outlived its wait, or when the search ended with a window still
// there: one window asked twice already, or `maxAsked` windows asked in all.
bool CloseEveryWindow(const char *title, int waitPolls, int maxAsked = kMaxWindowsAsked);

}  // namespace plugsetup
