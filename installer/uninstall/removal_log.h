// The uninstaller's lines in the run's log: every file and folder it removed
// or could not remove.
#pragma once

#include "run_log.h"

#include <string>
#include <vector>

namespace plugsetup {

// What lies at a path before its removal; after it, each entry is logged as
// removed or not. Nothing is listed when the log is not open.
class RemovalWatch {
public:
    RemovalWatch(RunLog &log, const wchar_t *path);
    void LogOutcome() const;

private:
    RunLog &log_;
    // Depth first: a folder after what it holds, as the removal goes.
    std::vector<std::wstring> entries_;
};

}  // namespace plugsetup
