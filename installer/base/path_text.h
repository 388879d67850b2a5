// Paths as the installer names them: wide text in std::wstring, the form
// every file call of the installer takes. A path that would not fit MAX_PATH
// is refused rather than cut short.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace plugsetup {

// `folder`, a backslash unless the folder is empty or already ends in one,
// then `name`, into `out`. False, with `out` emptied, when the result would
// not fit MAX_PATH. A result that fits is written into `out`'s own storage:
// an `out` reserved for MAX_PATH characters needs no memory.
bool JoinPath(std::wstring &out, std::wstring_view folder, std::wstring_view name);
// Creates every missing folder along `folder` (ending in a backslash). What
// cannot be made is reported by the file operations that follow.
void CreateFolderLevels(const std::wstring &folder);

}  // namespace plugsetup
