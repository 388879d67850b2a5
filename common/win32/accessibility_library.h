// The system's accessibility library (oleacc.dll), loaded from the system
// folder when a screen reader first asks for an object: never imported, so
// that no library planted beside a program can stand in for it, and nothing
// is loaded at start.
#pragma once

#include <windows.h>

#include <oleacc.h>

namespace win32 {

struct AccessibilityFunctions {
    decltype(&::LresultFromObject) lresultFromObject;
    decltype(&::CreateStdAccessibleObject) createStdAccessibleObject;
    decltype(&::AccessibleObjectFromWindow) accessibleObjectFromWindow;
};

// The library's functions, loaded once for the process; null when the
// library or one of them is missing.
const AccessibilityFunctions *Accessibility();

}  // namespace win32
