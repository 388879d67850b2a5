// Removing the installer's own file after it exits, through purgix.dll run
// by the system's rundll32 host.
#pragma once

#include <windows.h>

#include <cstddef>

// Bytes of the host's command line, terminator included.
constexpr size_t kSelfRemovalCommandLineCapacity = 780;

// Writes the "RC_BINARYTYPE" resource `id` of `module` to `fileName`, whole.
void WriteResourceFile(HMODULE module, int id, const char *fileName);
// The same, telling whether the file now holds every byte of the resource.
bool WriteResourceToFile(HMODULE module, int id, const char *fileName);

// {host} purgix.dll,_MagicDel@16 {installer}: the tail is not quoted, since
// the library takes the whole text after the export's name as the path.
// False, with `out` emptied, when it does not fit.
bool BuildSelfRemovalCommandLine(char *out, size_t capacity, const char *hostPath, const char *installerPath);

// Writes purgix.dll to the user's temporary folder and starts the rundll32
// host there, naming the file of `instance` as the one to delete.
void StartSelfRemoval(HINSTANCE instance);
