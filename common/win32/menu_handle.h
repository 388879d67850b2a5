// A pop-up menu not attached to any window, released with DestroyMenu.
#pragma once

#include "unique_handle.h"

#include <windows.h>

namespace win32 {

struct MenuTraits {
    using Handle = HMENU;
    static Handle None() { return nullptr; }
    static bool IsValid(Handle handle) { return handle != nullptr; }
    static void Close(Handle handle) { DestroyMenu(handle); }
};
using OwnedMenu = UniqueHandle<MenuTraits>;

}  // namespace win32
