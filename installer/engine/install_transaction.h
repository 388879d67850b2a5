// One install run as a transaction. Before the run changes anything of the
// per-user installation (a file in the install folder, the kept installer,
// a folder, a registration, the uninstall entry) it writes what it is about
// to change into a journal, keeps the previous content beside it, and
// flushes the journal to the disk. Commit throws the backups away; RollBack,
// or the next run after a crash or a kill, puts everything back from the
// journal: the same files, the previous components registered again, the
// previous entry or none, and no folder the run made.
#pragma once

#include "output_file.h"
#include "run_log.h"

#include <windows.h>

#include <string>
#include <vector>

enum class FilePrepared { Ready, InUse, Failed };

class InstallTransaction {
public:
    // `qtvnFolder`: the per-user folder everything of ours hangs below,
    // ending in a backslash; the journal lives in its "rollback" folder.
    InstallTransaction(std::wstring qtvnFolder, RunLog &log);
    InstallTransaction(const InstallTransaction &) = delete;
    InstallTransaction &operator=(const InstallTransaction &) = delete;
    // A transaction still open when its owner ends is left to the next run.
    ~InstallTransaction();

    // Each of these is recorded before the caller makes the change; false
    // when it could not be recorded, and then the change must not be made.
    // Creates every missing level of `folder` (ending in a backslash).
    bool MakeFolder(const std::wstring &folder);
    // `target` is about to be written or replaced; its content, if any, is
    // kept. InUse: another program holds it, so it cannot be replaced now.
    FilePrepared WillWriteFile(const std::wstring &target);
    // The component at `path` is about to be (un)registered.
    bool WillRegister(const std::wstring &path);
    // The uninstall entry is about to be written; its values, if any, are kept.
    bool WillWriteEntry();

    // The run succeeded: backups and journal go. False when the journal
    // could not be closed as committed (the run is then rolled back).
    bool Commit();
    // Puts back what the run changed; true when everything was restored.
    bool RollBack();
    bool open() const { return journal_.valid(); }

private:
    bool Start();
    bool Append(const std::wstring &line);

    std::wstring qtvnFolder_;
    std::wstring rollbackFolder_;
    RunLog &log_;
    win32::OutputFile journal_;
    unsigned backups_ = 0;
};

// Finishes the rollback of a run that was killed or crashed, from its
// journal below `qtvnFolder`; true when nothing was left to do or all of it
// was done. Safe to be interrupted itself: the next run takes it up again.
bool RecoverInterruptedRun(const std::wstring &qtvnFolder, RunLog &log);
