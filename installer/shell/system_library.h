// Loading system libraries by their full path, so that a library planted in
// the program's or the current folder is never picked up instead.
#pragma once

#include <windows.h>

// Restricts the process's library search to the system folder. Called first
// thing at entry.
void RestrictLibrarySearch();
// Loads `name` from the system folder; null when it is missing there.
HMODULE LoadSystemLibrary(const char *name);
