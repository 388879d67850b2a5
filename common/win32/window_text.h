// A window's text, read whole.
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// The whole window text, however long.
std::wstring ReadWindowText(HWND window);

}  // namespace win32
