// The keyboard's state as the message being handled saw it.
#pragma once

namespace win32 {

// Whether the virtual key `key` was down when the current message was sent.
bool IsKeyDown(int key);

}  // namespace win32
