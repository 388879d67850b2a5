// "频道列表…" of the menu "附加功能": a modal dialog (IDD_CHANNEL_LIST in
// tvdesk.rc) with the list's address or file (浏览… opens the system's
// open-file dialog), 刷新, the count of channels, the time of the last
// refresh and the last error. OK takes the field as the user's list (an
// empty field: the built-in channels again); Cancel leaves everything.
#pragma once

#include "main_window.h"

namespace tvdesk {

inline constexpr wchar_t kListDialogTitle[] = L"频道列表";

// Opens the dialog and returns when it is closed; while one is open, a
// second command only brings it forward.
void OpenListDialog(MainWindowState &state);
// Writes the window's list status into the dialog, when it is open.
void ShowListStatus(const MainWindowState &state);

}  // namespace tvdesk
