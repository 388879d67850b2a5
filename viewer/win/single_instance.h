// One tvdesk per user session: two would play two streams and watch two
// shutdown rows. A second start brings the first window forward, restored
// if it was minimized, and ends.
#pragma once

#include "system_handles.h"

#include <windows.h>

#include <string>

namespace tvdesk {

// Held for the whole run by the first start.
class InstanceLock {
public:
    InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // False when another start of this session holds the lock. A lock that
    // cannot be made at all lets the program run.
    bool first() const { return first_; }

private:
    win32::KernelHandle mutex_;
    bool first_ = true;
};

// Asks the first start's window to come forward, waiting a little for it
// while that start is still creating it, and hands it `list` when not empty
// (list_source.h); false when no window answered.
bool BringFirstInstanceForward(const std::wstring &list);

// The message a second start sends to the first window.
UINT BringForwardMessage();
// The first window's answer: restored if minimized, then in front.
void ComeForward(HWND window);

}  // namespace tvdesk
