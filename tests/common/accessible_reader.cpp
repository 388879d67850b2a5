#include "accessible_reader.h"

#include <gtest/gtest.h>

namespace accessible_reader {

namespace {

VARIANT Child(long id)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// The recorder that receives events: a hook callback carries no context.
EventRecorder *g_recorder = nullptr;

}  // namespace

win32::ComPtr<IAccessible> ClientObject(HWND window)
{
    win32::ComPtr<IAccessible> object;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void **>(object.out()))))
        object.Reset();
    return object;
}

namespace {

std::wstring TextOf(HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, BSTR *), IAccessible *object,
                    long child, HRESULT *result)
{
    BSTR value = nullptr;
    const HRESULT hr = object ? (object->*getter)(Child(child), &value) : E_POINTER;
    if (result)
        *result = hr;
    std::wstring text = value ? std::wstring(value, SysStringLen(value)) : std::wstring();
    SysFreeString(value);
    return text;
}

}  // namespace

std::wstring Name(IAccessible *object, long child, HRESULT *result)
{
    return TextOf(&IAccessible::get_accName, object, child, result);
}

std::wstring Description(IAccessible *object, long child, HRESULT *result)
{
    return TextOf(&IAccessible::get_accDescription, object, child, result);
}

namespace {

long NumberOf(HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, VARIANT *), IAccessible *object,
              long child)
{
    VARIANT value;
    VariantInit(&value);
    // An answer that is not a VT_I4, such as a role given as text, also counts as -1. Check State
    // for -1 before testing flags, since -1 has every bit set.
    if (!object || FAILED((object->*getter)(Child(child), &value)) || value.vt != VT_I4) {
        VariantClear(&value);
        return -1;
    }
    return value.lVal;
}

}  // namespace

long Role(IAccessible *object, long child)
{
    return NumberOf(&IAccessible::get_accRole, object, child);
}

long State(IAccessible *object, long child)
{
    return NumberOf(&IAccessible::get_accState, object, child);
}

long ChildCount(IAccessible *object)
{
    long count = -1;
    if (!object || FAILED(object->get_accChildCount(&count)))
        return -1;
    return count;
}

RECT Location(IAccessible *object, long child)
{
    long left = 0, top = 0, width = 0, height = 0;
    if (!object || FAILED(object->accLocation(&left, &top, &width, &height, Child(child))))
        return RECT{};
    return RECT{left, top, left + width, top + height};
}

EventRecorder::EventRecorder(DWORD first, DWORD last, DWORD processId)
{
    g_recorder = this;
    hook_ = SetWinEventHook(first, last, nullptr, Hook, processId, 0, WINEVENT_OUTOFCONTEXT);
}

EventRecorder::~EventRecorder()
{
    if (hook_)
        UnhookWinEvent(hook_);
    g_recorder = nullptr;
}

void CALLBACK EventRecorder::Hook(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (g_recorder)
        g_recorder->events_.push_back({event, window, object, child});
}

bool EventRecorder::WaitFor(DWORD event, HWND window, LONG child, DWORD timeoutMs)
{
    // Events recorded before the call count too; call Clear first to wait for a new one. Unsigned
    // subtraction keeps the elapsed time right when the tick count wraps: from 0xFFFFFFF0 to 0x10
    // is 32 ms.
    const DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        for (const WinEvent &seen : events_)
            if (seen.event == event && seen.window == window && (child == kAnyChild || seen.child == child))
                return true;
        if (GetTickCount() - start > timeoutMs)
            return false;
        // Wakes on new input, or after 50 ms so that the timeout is checked even when no message
        // comes.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
}

}  // namespace accessible_reader
