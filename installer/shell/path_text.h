// Paths built by concatenation in fixed MAX_PATH buffers. Each function
// answers false, leaving an empty text, when the result would not fit: a
// path is never silently cut short.
#pragma once

#include <windows.h>

// `folder`, a backslash when it is not empty and lacks one, then `tail`.
bool ComposeFolder(char (&out)[MAX_PATH], const char *folder, const char *tail);
// `folder` (already ending in a backslash, or empty) followed by `name`.
bool ComposePath(char (&out)[MAX_PATH], const char *folder, const char *name);
// True when `text` ends in a backslash, judged character by character in
// the ANSI code page (a trail byte 0x5C is not a backslash).
bool EndsInBackslash(const char *text);
