#include "key_state.h"

#include <windows.h>

namespace win32 {

bool IsKeyDown(int key)
{
    // The high bit of the state, which makes it negative, means down.
    return GetKeyState(key) < 0;
}

}  // namespace win32
