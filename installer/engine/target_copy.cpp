#include "worker_run.h"

#include "installer_texts.h"
#include "path_text.h"
#include "translate_text.h"
#include "writable_folder.h"

namespace plugsetup {

namespace worker {

namespace {

bool IsUpdateLibrary(const std::wstring &fileName)
{
    return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, fileName.c_str(), -1, kUpdateLibraryName, -1) ==
           CSTR_EQUAL;
}

// Records the file in the transaction, keeping what it replaces, then copies
// it; false with the system's error when it was not copied.
bool JournaledCopy(WorkerRun &run, DWORD &error, bool &journalFailed)
{
    journalFailed = false;
    if (run.transaction) {
        FilePrepared prepared = run.transaction->WillWriteFile(run.targetPath);
        if (prepared != FilePrepared::Ready) {
            error = GetLastError();
            journalFailed = prepared == FilePrepared::Failed;
            return false;
        }
    }
    bool copied = CopyFileW(run.extractedPath.c_str(), run.targetPath.c_str(), FALSE) != FALSE;
    error = GetLastError();
    return copied;
}

// Copies one extracted file over the one in the target folder, asking what to do
// while that one cannot be replaced; false when the run is to be given up.
// An uninstall run never stops here: what it copies is removed right after.
bool CopyRecord(WorkerRun &run, const FileRecord &record, const std::wstring &name)
{
    for (int retries = 0;; ++retries) {
        DWORD error = 0;
        bool journalFailed = false;
        bool copied = JournaledCopy(run, error, journalFailed);
        if (journalFailed) {
            FailWithError(run, TranslateText("Writing data error, extracting process aborted!"), error);
            return false;
        }
        if (copied) {
            run.log->Line((run.uninstallSwitch ? L"unpacked for removal " : L"copied ") + name + L" (" +
                          std::to_wstring(record.sizeLow) + L" bytes) to " + run.targetPath);
            return true;
        }
        // The update library may be in use by the running player; the
        // copy that is there will do.
        if (IsUpdateLibrary(name)) {
            run.log->Line(L"kept the " + name + L" in use");
            return true;
        }
        run.log->Line(L"could not replace " + name + L" (error " + std::to_wstring(error) + L")");
        if (run.uninstallSwitch || !run.transaction) {
            run.log->Line(L"kept the " + name + L" in use");
            return true;
        }
        switch (run.callback->AskAfterFailedCopy(name.c_str(), retries)) {
        case CopyAnswer::Retry:
            break;
        case CopyAnswer::Ignore:
            run.log->Line(L"kept the " + name + L" in use");
            return true;
        case CopyAnswer::Abort:
            run.log->Line(L"gave up replacing " + name + L" after " + std::to_wstring(retries) + L" retries");
            return false;
        }
    }
}

// Made here, as every folder of the installation, so that a failed first
// install can take it away again.
bool MakeTargetFolder(WorkerRun &run)
{
    if (run.transaction)
        return run.transaction->MakeFolder(run.input->targetFolder);
    CreateFolderLevels(run.input->targetFolder.c_str());
    return true;
}

}  // namespace

// Copies every extracted file into the target folder, replacing what is there.
Next CopyToTarget(WorkerRun &run)
{
    // Every record has its temporary copy now: the rollback deletes them all.
    if (Cancelled(run))
        return Next::Rollback;
    run.callback->ShowPercent(0);
    run.callback->SetStatus(L"");
    std::wstring copying = TranslateText("Copying ...");
    if (!MakeTargetFolder(run)) {
        FailWithError(run, kCreateDataFileFailed, GetLastError());
        return Next::Rollback;
    }
    for (uint32_t i = 0; i < run.header.fileCount; ++i) {
        run.currentIndex = i;
        const FileRecord &record = run.Record(i);
        run.callback->ShowPercent(PercentOf(i + 1, run.header.fileCount));
        const std::wstring &name = run.names[i];
        // The name as the file system has it, whatever the ANSI code page.
        run.callback->SetStatus((copying + L"\\" + name).c_str());
        if (!JoinPath(run.extractedPath, run.tempFolder, name) ||
            !JoinPath(run.targetPath, run.input->targetFolder, name)) {
            Fail(run, kCreateDataFileFailed);
            return Next::Rollback;
        }
        // Short names are made per folder, so an alias the temporary folder
        // did not show can still show here.
        if (ReachesAnEarlierFile(run.copiedFiles, run.targetPath.c_str())) {
            Refuse(run, UntranslatedText(MergeCheckMessage(MergeCheck::DuplicateName)));
            return Next::Rollback;
        }
        if (!CopyRecord(run, record, name))
            return Next::Rollback;
        FileIdentity identity;
        if (IdentityOfPath(run.targetPath.c_str(), identity))
            run.copiedFiles.push_back(identity);
        DeleteFileW(run.extractedPath.c_str());
        if (Cancelled(run))
            return Next::Rollback;
    }
    run.extractedPath.clear();
    run.targetPath.clear();
    return Next::Go;
}

}  // namespace worker

}  // namespace plugsetup
