// The box that tells of a component that did not register.
#pragma once

#include <windows.h>

namespace plugsetup {

// The system's text for `result` (or its code) in a box owned by `owner`,
// echoed on the standard output with the resource text before it.
void ReportRegistrationError(HWND owner, HINSTANCE resources, HRESULT result);

}  // namespace plugsetup
