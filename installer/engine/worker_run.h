// One run of the install worker as its phases share it: the paths it
// works on, the container image and its checked names, the files it made,
// and how a phase reports an error. Each phase lives in a file of its own:
// container_image (the carried stream to a checked image in memory),
// record_extraction (each record to a temporary copy), target_copy (each
// copy into the target folder, recorded by the transaction first).
#pragma once

#include "file_identity.h"
#include "install_transaction.h"
#include "install_worker.h"
#include "local_memory.h"
#include "merge_data_file.h"
#include "output_file.h"
#include "run_callback.h"
#include "run_log.h"
#include "system_handles.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace plugsetup {

namespace worker {

// Where a phase sends the run next. Every failure inside the run comes back
// as one of these; an exception (no memory for a text, say) is caught at the
// top and sent to the rollback, so the rollback and the clean-up run on every
// path. A processor fault is not caught: it ends the process, and the next
// run rolls the installation back from the transaction's journal.
enum class Next { Go, CleanUp, Rollback };

inline constexpr wchar_t kUpdateLibraryName[] = L"QTVNUpdateInstall.dll";
inline constexpr wchar_t kSupportLibraryName[] = L"Vaso_QTVN.dll";

inline constexpr char kCreateTemporaryFailed[] = "Fail to create temporary data file, extracting process aborted!";

struct WorkerRun {
    const WorkerInput *input = nullptr;
    // Each path is reserved for MAX_PATH characters before the run (see
    // ReservePaths), so that joining into one needs no memory later.
    std::wstring tempFolder;
    // The carried "SETUP" stream, the container inflated from it, the
    // temporary copy of the record at hand, and its place in TargetFolder.
    std::wstring payloadPath;
    std::wstring containerPath;
    std::wstring extractedPath;
    std::wstring targetPath;
    // The rollback's: each temporary copy it removes.
    std::wstring rollbackPath;
    win32::LocalMemory image;
    DWORD imageLength = 0;
    MergeDataFile header = {};
    win32::LocalMemory table;
    // Every record's name in wide text, converted and checked once: the only
    // form in which a name reaches a file call.
    std::vector<std::wstring> names;
    std::wstring mainName;
    // The files this run's temporary copies and copies in the target folder are,
    // so that no record can reach the file of another under an alias.
    std::vector<FileIdentity> extractedFiles;
    std::vector<FileIdentity> copiedFiles;
    uint32_t currentIndex = 0;
    // Records whose temporary copy this run has made so far.
    uint32_t extracted = 0;
    // The container while it is read; the file being written.
    win32::KernelHandle openFile;
    win32::OutputFile outputFile;
    // The first argument's switches and the rollback's status text, read
    // before anything else: the rollback and the clean-up must not need
    // memory. With /u the run unpacks the files for their removal.
    bool uninstallSwitch = false;
    bool twiceSwitch = false;
    std::wstring rollbackStatus;
    RunCallback *callback = nullptr;
    RunLog *log = nullptr;
    // Null in a silent uninstall run, whose copies are removed right after;
    // the dialog's uninstall records them, as it may end in no uninstall.
    InstallTransaction *transaction = nullptr;
    bool cancelLogged = false;
    // The caller's, filled as the run goes.
    WorkerOutcome *outcome = nullptr;

    const FileRecord &Record(uint32_t i) const
    {
        return reinterpret_cast<const FileRecord *>(table.bytes())[i];
    }
};

// The first step of a run: the rollback and the clean-up then need no memory
// for a path.
void ReservePaths(WorkerRun &run);
void DeleteIfExists(const wchar_t *path);
bool CreateForWriting(win32::OutputFile &file, const wchar_t *path, DWORD disposition);
// An error that ends the run, kept in the outcome, logged and told to
// whoever answers the run.
void Fail(WorkerRun &run, const std::wstring &text);
// The same, naming the system's error code in the log.
void FailWithError(WorkerRun &run, const std::wstring &text, DWORD error);
// The run's cancellation check; the log tells where the run was stopped.
bool Cancelled(WorkerRun &run);
// A payload that fails a check: nothing of it is installed.
void Refuse(WorkerRun &run, const std::wstring &text);
// A name that reaches a file this run has made (its 8.3 short form, say)
// would overwrite it: the container is refused.
bool ReachesAnEarlierFile(const std::vector<FileIdentity> &earlier, const wchar_t *path);

// The phases, in their order.
Next Prepare(WorkerRun &run);
Next Extract(WorkerRun &run);
Next CopyToTarget(WorkerRun &run);

}  // namespace worker

}  // namespace plugsetup
