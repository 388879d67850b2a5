// Self-registration of the installed components.
#pragma once

#include <windows.h>

namespace plugsetup {

// (code AND 0xFFFF) OR 0x80070000 for a nonzero Win32 error code; 0 stays 0.
HRESULT ToHResult(DWORD code);
// Loads the library by its full path and calls DllRegisterServer, or
// DllUnregisterServer when the low byte of `unregister` is set.
HRESULT RegisterComponent(HWND owner, const wchar_t *path, BOOL unregister);
void ReportRegistrationError(HWND owner, HRESULT result);

}  // namespace plugsetup
