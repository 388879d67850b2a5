// Loading system libraries by their full path, so that a library planted in
// the program's or the current folder is never picked up instead.
#pragma once

#include <windows.h>

namespace plugsetup {

// Restricts the process's library search to the system folder. Called first
// thing at entry.
void RestrictLibrarySearch();
// Loads `name` from the system folder; null when it is missing there.
HMODULE LoadSystemLibrary(const char *name);
// Loads a component by its full path, taking the libraries it imports from
// its own folder and the system folder only: never from the program's or
// the current folder, where a planted library could wait.
HMODULE LoadComponentLibrary(const wchar_t *path);

}  // namespace plugsetup
