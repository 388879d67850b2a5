// Owner of an icon the program made or loaded itself, destroyed with
// DestroyIcon.
#pragma once

#include "unique_handle.h"

#include <windows.h>

namespace win32 {

struct IconTraits {
    using Handle = HICON;
    static Handle None() { return nullptr; }
    static bool IsValid(Handle handle) { return handle != nullptr; }
    static void Close(Handle handle) { DestroyIcon(handle); }
};
using IconOwner = UniqueHandle<IconTraits>;

}  // namespace win32
