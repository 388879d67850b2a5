// Reading windows as a screen reader does: the object a window gives for its
// client area (AccessibleObjectFromWindow), its names, roles, states and
// places, and the events the system passes on (SetWinEventHook).
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <climits>
#include <string>
#include <vector>

#include "com_ptr.h"

namespace accessible_reader {

// COM for this thread while it lives, as a screen reader's thread has it.
class ComApartment {
public:
    ComApartment() : started_(SUCCEEDED(CoInitialize(nullptr))) {}
    ~ComApartment()
    {
        if (started_)
            CoUninitialize();
    }
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;
    bool started() const { return started_; }

private:
    bool started_;
};

// The client object of `window`; null when there is none.
win32::ComPtr<IAccessible> ClientObject(HWND window);

// What an object says of itself (child CHILDID_SELF) or of a child; the
// HRESULT of the call lands in *result when given.
std::wstring Name(IAccessible *object, long child = CHILDID_SELF, HRESULT *result = nullptr);
std::wstring Description(IAccessible *object, long child = CHILDID_SELF, HRESULT *result = nullptr);
long Role(IAccessible *object, long child = CHILDID_SELF);
long State(IAccessible *object, long child = CHILDID_SELF);
long ChildCount(IAccessible *object);
RECT Location(IAccessible *object, long child);

// One event as a hook receives it.
struct WinEvent {
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
};

// Any child id, for EventRecorder::WaitFor.
inline constexpr LONG kAnyChild = LONG_MIN;

// Records the events from `first` to `last` that a process (by default this
// one) raises while it lives; out of context, so they arrive as this thread
// pumps messages.
class EventRecorder {
public:
    EventRecorder(DWORD first, DWORD last, DWORD processId = GetCurrentProcessId());
    ~EventRecorder();
    EventRecorder(const EventRecorder &) = delete;
    EventRecorder &operator=(const EventRecorder &) = delete;

    bool hooked() const { return hook_ != nullptr; }
    // Pumps messages until an event of kind `event` for `window` (and
    // `child`) has come (true), or gives up after `timeoutMs` (false).
    bool WaitFor(DWORD event, HWND window, LONG child = kAnyChild, DWORD timeoutMs = 5000);
    const std::vector<WinEvent> &events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    static void CALLBACK Hook(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD);

    HWINEVENTHOOK hook_ = nullptr;
    std::vector<WinEvent> events_;
};

}  // namespace accessible_reader
