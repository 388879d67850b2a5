// An uninstall entry that outlived its files: its uninstaller is gone (the
// run that removed the files ended before the entry), so the system's list
// of programs offers an uninstall that can only fail.
#pragma once

#include "run_log.h"

#include <string>

namespace plugsetup {

// The program a command value names: the text between its leading quote
// and the next, when that is a full path; empty for any other form.
std::wstring ProgramOfCommand(const std::wstring &command);

// Removes our entry when a command of it names a program that is not there,
// and logs it; an entry of any other form is left alone.
void RemoveEntryOfMissingUninstaller(RunLog &log);

}  // namespace plugsetup
