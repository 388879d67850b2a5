// Self-registration of the installed components.
#pragma once

#include <windows.h>

namespace plugsetup {

// (code AND 0xFFFF) OR 0x80070000 for a nonzero Win32 error code; 0 stays 0.
HRESULT ToHResult(DWORD code);
// Loads the library by its full path and calls DllRegisterServer, or
// DllUnregisterServer when the low byte of `unregister` is set.
HRESULT RegisterComponent(const wchar_t *path, BOOL unregister);

}  // namespace plugsetup
