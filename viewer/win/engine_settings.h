// The engine settings the browser box runs with. Process-wide protections
// are set in the process only; the document mode and GPU rendering are the
// only settings tvdesk writes: the engine reads them from the user's
// registry under the program's file name, and without them it shows every
// page as in its oldest mode, in which no player page of today plays.
#pragma once

#include <string>

namespace tvdesk {

// Engine features on for this process: popup management, no navigation
// sounds, no user name and password in addresses, no mk: protocol, no
// control installs asked for by pages. Call before the first box is
// created; true when each one was set.
bool ProtectBrowserEngine();

// The newest document mode (forced), GPU rendering and local machine
// lockdown for the program `program` (a file name such as "tvdesk.exe"),
// each written only where the user or an administrator set no value; a key
// that cannot be written is left alone. True when all three values are in
// place afterwards.
bool KeepEngineValuesFor(const std::wstring &program);

// The full path of this process's program; empty when it cannot be had.
std::wstring ProgramPath();
// The file name of this process's program, as the engine looks it up ("tvdesk.exe").
std::wstring ProgramFileName();

}  // namespace tvdesk
