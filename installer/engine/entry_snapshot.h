// The uninstall entry as it stands, kept before an install rewrites it, and
// put back from what was kept.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace plugsetup {

struct EntryValue {
    std::wstring name;
    DWORD type;
    std::vector<BYTE> data;
};

struct EntrySnapshot {
    bool existed = false;
    std::vector<EntryValue> values;
};

// ERROR_SUCCESS, or the system's error when the entry cannot be read.
LONG ReadUninstallEntry(EntrySnapshot &snapshot);
// The entry exactly as `snapshot` holds it: the key with all below it goes
// first, then, if there was one, the values come back. ERROR_SUCCESS, or the
// system's error of the step that failed.
LONG PutBackUninstallEntry(const EntrySnapshot &snapshot);

}  // namespace plugsetup
