// Handing an address to the program the system has for its scheme: the
// default browser for a web address.
#pragma once

#include <windows.h>

#include <string>

namespace tvdesk {

// Opens `address` with the system's handler; the outcome is not ours to
// report, and no error box from the shell either.
void OpenWithSystem(HWND owner, const std::wstring &address);

}  // namespace tvdesk
