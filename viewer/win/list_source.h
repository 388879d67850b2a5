// Where the window's channel list comes from: the Playlist setting at start,
// a list named on the command line or in the "频道列表…" dialog, or one a
// second start hands over. A file is read at once; a web list is downloaded
// on a worker thread (list_download.h) while its kept copy, if any, serves
// (kept_list_store.h). A list that cannot be read or is refused leaves the
// channels the window has, and says so over the picture and in the title.
#pragma once

#include <windows.h>

#include <string>

#include "main_window.h"

namespace tvdesk {

// Reads the list at `source` now: a file, or a web address downloaded now
// (its kept copy taken meanwhile).
void LoadListSource(MainWindowState &state, const std::wstring &source);
// The list the setting names, if any, at start: a web list's kept copy is
// downloaded again only when it is 24 hours old or there is none.
void LoadListSetting(MainWindowState &state);
// A list the user named: kept as the setting, then loaded; an empty one
// takes the setting away and brings the built-in channels back.
void TakeListFromUser(MainWindowState &state, const std::wstring &source);
// The list shown, read or downloaded again now (刷新).
void RefreshList(MainWindowState &state);
// kListDownloadedMessage: the download `number` has ended.
void OnListDownloaded(MainWindowState &state, unsigned number);

// The second start's hand-over, as WM_COPYDATA: its tag, and its payload, the
// source's UTF-16 text without terminator.
inline constexpr ULONG_PTR kListHandoverTag = 0x5456'4C31;  // "TVL1"
// A hand-over that verifies (the tag, a whole text of 1 to the setting's
// bound in characters, no NUL) is taken as the user's list; true then.
bool OnListHanded(MainWindowState &state, const COPYDATASTRUCT &data);

}  // namespace tvdesk
