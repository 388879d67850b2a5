// The running program's own file: where it was started from, and where it
// lies once a rollback or an uninstall has moved it out of the installation.
#pragma once

#include <string>

namespace plugsetup {

// The running program's full path; empty when it does not fit a path buffer.
std::wstring RunningProgramPath();
// The program's file now lies at `path` (a running program's file can be
// renamed, not deleted); the self-removal takes it from there.
void NoteProgramMoved(const std::wstring &path);
// The file the self-removal is to delete: where it was moved, else where it
// was started; empty when that does not fit a path buffer.
std::wstring ProgramFileNow();

}  // namespace plugsetup
