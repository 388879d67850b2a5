// Paths built by concatenation in fixed MAX_PATH buffers of wide text, the
// form every file call of the installer takes. Each function answers false,
// leaving an empty text, when the result would not fit: a path is never
// silently cut short.
#pragma once

#include <windows.h>

namespace plugsetup {

// `folder`, a backslash when it is not empty and lacks one, then `tail`.
bool ComposeFolder(wchar_t (&out)[MAX_PATH], const wchar_t *folder, const wchar_t *tail);
// `folder` (already ending in a backslash, or empty) followed by `name`.
bool ComposePath(wchar_t (&out)[MAX_PATH], const wchar_t *folder, const wchar_t *name);
bool EndsInBackslash(const wchar_t *text);
// Creates every missing folder along `folder` (ending in a backslash). What
// cannot be made is reported by the file operations that follow.
void CreateFolderLevels(const wchar_t *folder);

}  // namespace plugsetup
