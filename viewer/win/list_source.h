// Where the window's channel list comes from: the Playlist setting at start,
// a list named on the command line, or one a second start hands over. A
// list that cannot be read or is refused leaves the channels the window
// has, and says so over the picture and in the title.
#pragma once

#include <windows.h>

#include <string>

#include "main_window.h"

namespace tvdesk {

// Reads the list at `source` (a file; a web address is not fetched yet) and
// takes it.
void LoadListSource(MainWindowState &state, const std::wstring &source);
// The list the setting names, if any.
void LoadListSetting(MainWindowState &state);
// A list the user named: kept as the setting, then loaded.
void TakeListFromUser(MainWindowState &state, const std::wstring &source);

// The second start's hand-over, as WM_COPYDATA: its tag, and its payload, the
// source's UTF-16 text without terminator.
inline constexpr ULONG_PTR kListHandoverTag = 0x5456'4C31;  // "TVL1"
// A hand-over that verifies (the tag, a whole text of 1 to the setting's
// bound in characters, no NUL) is taken as the user's list; true then.
bool OnListHanded(MainWindowState &state, const COPYDATASTRUCT &data);

}  // namespace tvdesk
