// Key messages read once for every key table of the window and the page: the
// key press with the modifiers as the current message saw them, whether the
// message is for the window, and what the control it goes to keeps.
#pragma once

#include <windows.h>

#include "key_table.h"

namespace tvdesk {

// A key going down: WM_KEYDOWN, or WM_SYSKEYDOWN (F10, and keys with Alt).
bool IsKeyPress(const MSG &message);
// The key, the modifiers held and whether it repeats a key already down.
KeyPress KeyPressOf(const MSG &message);
// Whether the message (a key's, or the mouse's) goes to `window` or to a
// control inside it.
bool ForWindow(HWND window, const MSG &message);
// What the control the key goes to keeps for itself (ControlTrait bits).
unsigned ControlTraitsOf(const MSG &message);

}  // namespace tvdesk
