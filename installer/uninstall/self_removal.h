// Removing the installer's own file after it exits, through purgix.dll run
// by the system's rundll32 host.
#pragma once

#include "run_log.h"

#include <windows.h>

#include <cstddef>

namespace plugsetup {

// Characters of the host's command line, terminator included.
constexpr size_t kSelfRemovalCommandLineCapacity = 780;

// Writes the "RC_BINARYTYPE" resource `id` of `module` to `fileName`, whole.
void WriteResourceFile(HMODULE module, int id, const wchar_t *fileName);
// The same, telling whether the file now holds every byte of the resource.
bool WriteResourceToFile(HMODULE module, int id, const wchar_t *fileName);

// {host} purgix.dll,_MagicDel@16 {installer}: the tail is not quoted, since
// the library takes the whole text after the export's name as the path.
// False, with `out` emptied, when it does not fit.
bool BuildSelfRemovalCommandLine(wchar_t *out, size_t capacity, const wchar_t *hostPath,
                                 const wchar_t *installerPath);

// The library reads its command line in the ANSI code page; true when `path`
// comes back from that code page exactly as it is, so that the library can
// only ever name this file and no look-alike of it.
bool SurvivesAnsiCodePage(const wchar_t *path);

// Writes purgix.dll (the "RC_BINARYTYPE" resource `libraryResource` of
// `instance`) to the user's temporary
// folder and starts the rundll32 host there, naming `installerPath` as the
// file to delete. Nothing is started for a file whose path the ANSI code
// page cannot carry; the log says so.
void StartSelfRemoval(HINSTANCE instance, int libraryResource, const wchar_t *installerPath, RunLog &log);

}  // namespace plugsetup
