// A wide text allocated by a COM-style callee, freed with CoTaskMemFree.
#pragma once

#include "unique_handle.h"

#include <windows.h>

#include <objbase.h>

namespace win32 {

struct CoTaskTextTraits {
    using Handle = LPWSTR;
    static Handle None() { return nullptr; }
    static bool IsValid(Handle handle) { return handle != nullptr; }
    static void Close(Handle handle) { CoTaskMemFree(handle); }
};
using CoTaskText = UniqueHandle<CoTaskTextTraits>;

}  // namespace win32
