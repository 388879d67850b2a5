// One install run as a transaction. Before the run changes anything of the
// per-user installation (a file in the install folder, the kept installer,
// a folder, a registration, the uninstall entry) it writes what it is about
// to change into a journal (journal_format.h), keeps the previous content
// beside it, and flushes the journal to the disk. Commit makes everything
// the run wrote reach the disk, then closes the journal as committed, and
// only then throws the backups away; RollBack, or the next run after a
// crash or a kill, settles the journal (journal_replay.h).
#pragma once

#include "journal_file.h"
#include "run_log.h"

#include <windows.h>

#include <string>
#include <vector>

namespace plugsetup {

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
    // (with the system's error in GetLastError) when it could not be
    // recorded, and then the change must not be made.
    // Creates every missing level of `folder` (ending in a backslash).
    bool MakeFolder(const std::wstring &folder);
    // `target` is about to be written or replaced; its content, if any, is
    // kept. InUse: another program holds it, so it cannot be replaced now.
    FilePrepared WillWriteFile(const std::wstring &target);
    // The component at `path` is about to be (un)registered.
    bool WillRegister(const std::wstring &path);
    // The uninstall entry is about to be written; its values, if any, are kept.
    bool WillWriteEntry();

    // The run succeeded: what it wrote is flushed, the journal closed as
    // committed, then backups and journal go. False when the journal could
    // not be closed as committed (the run is then rolled back).
    bool Commit();
    // Puts back what the run changed; true when everything was restored.
    bool RollBack();
    bool open() const { return journal_.open(); }

private:
    bool Start();
    // `folder` is no link, or was one and is removed as a link; logged.
    bool NoLinkAt(const std::wstring &folder);
    bool Append(const JournalRecord &record);
    bool FlushWrittenFiles();

    std::wstring qtvnFolder_;
    std::wstring rollbackFolder_;
    RunLog &log_;
    JournalFile journal_;
    unsigned backups_ = 0;
    // The files this run writes, flushed before the commit.
    std::vector<std::wstring> written_;
};

}  // namespace plugsetup
