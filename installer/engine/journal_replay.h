// The journal read back and acted on: a run's own rollback, or the recovery
// of a run that was killed. It always ends: what it cannot put back (a file
// in use, a backup gone, a record that does not verify or names a place
// outside the installation) is logged with the reason, every previous file
// it could not restore is kept aside inside the QTVN folder, and the journal
// is closed, so that the next install or uninstall can run.
#pragma once

#include "run_log.h"

#include <string>

namespace plugsetup {

enum class Settled {
    // There was no journal.
    Nothing,
    // The run had committed, or its rollback had ended: only cleaned up.
    CleanedUp,
    // Every record was undone and checked: the previous installation is as
    // it was.
    RolledBack,
    // Some of it could not be put back; the log says what and why.
    Incomplete,
};

// Settles the journal below `qtvnFolder` (ending in a backslash). `who`
// starts each line of the log ("rollback", "recovery").
Settled SettleJournal(const std::wstring &qtvnFolder, const wchar_t *who, RunLog &log);

// Finishes the rollback of a run that was killed or crashed; safe to be
// interrupted itself: the next run takes it up again.
Settled RecoverInterruptedRun(const std::wstring &qtvnFolder, RunLog &log);

}  // namespace plugsetup
