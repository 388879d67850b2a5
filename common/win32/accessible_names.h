// Names (and roles) for controls whose name a screen reader cannot work out
// from the window: a box without a label of its own, a picture, a panel
// whose text is not words, a bar the system does not name by its label. The control answers WM_GETOBJECT with the
// platform's own object for it, the name and role given here in place of
// its own; the object is made when a client first asks. Both go with the
// control.
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// Sets the name `control` is read with, and its role when `role` is not 0
// (a ROLE_SYSTEM_ value). Called again, it changes them and tells clients
// the name changed. False when the control cannot carry them.
bool SetAccessibleName(HWND control, const std::wstring &name, long role = 0);

// The same with the name read from `label`'s text whenever a client asks,
// for a control named by a label whose text changes (from any thread).
bool SetAccessibleNameFrom(HWND control, HWND label, long role = 0);

// What a control named here says beyond its name (a player's state, say);
// empty gives back the control's own. Clients are told it changed. False for
// a control without a name of ours.
bool SetAccessibleDescription(HWND control, const std::wstring &description);

}  // namespace win32
