// Closing the desktop client's windows and waiting for their processes.
#pragma once

// Polls of 100 ms that a window's process is given to end after WM_CLOSE.
constexpr int kProcessWaitPolls = 100;

// Asks the first top-level window titled `title`, if any, to close and waits
// for its process. False when the process was still running after the wait.
bool CloseFirstWindow(const char *title, int waitPolls);

// Does the same for every window titled `title` until none is left. False
// when a process outlived its wait, or when a window was still there after
// it had been asked and waited for twice (the search then ends).
bool CloseEveryWindow(const char *title, int waitPolls);
