// The owner of a WinHTTP handle (session, connection, request); its users
// link winhttp.
#pragma once

#include <windows.h>

#include <winhttp.h>

#include "unique_handle.h"

namespace win32 {

struct InternetHandleTraits {
    using Handle = HINTERNET;
    static Handle None() { return nullptr; }
    static bool IsValid(Handle handle) { return handle != nullptr; }
    static void Close(Handle handle) { WinHttpCloseHandle(handle); }
};
using InternetHandle = UniqueHandle<InternetHandleTraits>;

}  // namespace win32
