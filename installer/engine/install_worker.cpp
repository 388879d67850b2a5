#include "install_worker.h"

#include "carried_names.h"
#include "compressed_file_codec.h"
#include "dialog_ids.h"
#include "file_identity.h"
#include "first_argument.h"
#include "inflated_length.h"
#include "install_transaction.h"
#include "installer_state.h"
#include "installer_texts.h"
#include "install_finishing.h"
#include "local_memory.h"
#include "merge_data_file.h"
#include "merge_data_inflate.h"
#include "output_file.h"
#include "path_text.h"
#include "system_handles.h"
#include "translate_text.h"
#include "wide_text.h"
#include "worker_controls.h"
#include "writable_folder.h"

#include <strsafe.h>

#include <algorithm>
#include <initializer_list>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Where a phase sends the run next. Every failure inside the run comes back
// as one of these; an exception (no memory for a text, say) is caught at the
// top and sent to the rollback, so the rollback and the clean-up run on every
// path. A processor fault is not caught: it ends the process, and the next
// run rolls the installation back from the transaction's journal.
enum class Next { Go, CleanUp, Rollback };

constexpr wchar_t kUpdateLibraryName[] = L"QTVNUpdateInstall.dll";
constexpr wchar_t kSupportLibraryName[] = L"Vaso_QTVN.dll";

const char kCreateTemporaryFailed[] = "Fail to create temporary data file, extracting process aborted!";

struct WorkerRun {
    wchar_t tempFolder[MAX_PATH] = {};
    // The carried "SETUP" stream, the container inflated from it, the
    // temporary copy of the record at hand, and its place in TargetFolder.
    wchar_t payloadPath[MAX_PATH] = {};
    wchar_t containerPath[MAX_PATH] = {};
    wchar_t extractedPath[MAX_PATH] = {};
    wchar_t targetPath[MAX_PATH] = {};
    win32::LocalMemory image;
    DWORD imageLength = 0;
    MergeDataFile header = {};
    win32::LocalMemory table;
    // Every record's name in wide text, converted and checked once: the only
    // form in which a name reaches a file call.
    std::vector<std::wstring> names;
    std::wstring mainName;
    // The files this run's temporary copies and copies in TargetFolder are,
    // so that no record can reach the file of another under an alias.
    std::vector<FileIdentity> extractedFiles;
    std::vector<FileIdentity> copiedFiles;
    uint32_t currentIndex = 0;
    // Records whose temporary copy this run has made so far.
    uint32_t extracted = 0;
    // The container while it is read; the file being written.
    win32::KernelHandle openFile;
    win32::OutputFile outputFile;
    // The first argument's switches, read before anything else: the clean-up
    // must not need memory.
    bool uninstallSwitch = false;
    bool twiceSwitch = false;
    RunCallback *callback = nullptr;
    RunLog *log = nullptr;
    // Null in an uninstall run, whose copies are removed right after.
    InstallTransaction *transaction = nullptr;
    bool cancelLogged = false;
    WorkerOutcome outcome;

    const FileRecord &Record(uint32_t i) const
    {
        return reinterpret_cast<const FileRecord *>(table.bytes())[i];
    }
};

bool FileExists(const wchar_t *path)
{
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

void DeleteIfExists(const wchar_t *path)
{
    if (FileExists(path))
        DeleteFileW(path);
}

bool CreateForWriting(win32::OutputFile &file, const wchar_t *path, DWORD disposition)
{
    return file.Open(path, disposition, FILE_SHARE_WRITE);
}

// An error that ends the run, logged and told to whoever answers the run.
void Fail(WorkerRun &run, const char *text)
{
    run.log->AnsiLine(L"error: ", text);
    run.callback->ReportError(text);
}

// The same, naming the system's error code in the log.
void FailWithError(WorkerRun &run, const char *text, DWORD error)
{
    run.log->AnsiLine(L"error (system error " + std::to_wstring(error) + L"): ", text);
    run.callback->ReportError(text);
}

// The run's cancellation check; the log tells where the run was stopped.
bool Cancelled(WorkerRun &run)
{
    if (!run.callback->CancelRequested())
        return false;
    if (!run.cancelLogged)
        run.log->Line(L"cancelled");
    run.cancelLogged = true;
    return true;
}

// A payload that fails a check: nothing of it is installed.
void Refuse(WorkerRun &run, const char *text)
{
    run.outcome.result = WorkerResult::Refused;
    run.log->AnsiLine(L"payload refused: ", text);
    run.callback->ReportError(text);
}

// A codec result that tells of this machine (files, memory), not of the stream.
bool IsMachineFault(int result)
{
    return result == kCodecWriteError || result == kCodecReadError || result == kCodecOpenError ||
           result == kCodecOutOfMemory || result == kCodecStopped;
}

bool ChooseTemporaryFolder(WorkerRun &run)
{
    bool fits;
    if (RunningInProtectedMode()) {
        wchar_t base[MAX_PATH] = {};
        CopyWritableBaseFolder(MAX_PATH, base);
        fits = ComposeFolder(run.tempFolder, base, L"QTVN\\temp\\");
        if (fits)
            CreateFolderLevels(run.tempFolder);
    } else {
        DWORD length = GetTempPathW(MAX_PATH, run.tempFolder);
        fits = length > 0 && length < MAX_PATH;
    }
    if (!fits)
        run.tempFolder[0] = L'\0';
    OutputDebugStringW(run.tempFolder);
    return fits;
}

bool NameTemporaryFiles(WorkerRun &run)
{
    DWORD first = GetTickCount();
    DWORD second = GetTickCount() * 12345u / 8725u;
    if (FAILED(StringCchPrintfW(run.payloadPath, MAX_PATH, L"%ls%08X", run.tempFolder, unsigned(first))) ||
        FAILED(StringCchPrintfW(run.containerPath, MAX_PATH, L"%ls%08X", run.tempFolder, unsigned(second)))) {
        run.payloadPath[0] = run.containerPath[0] = L'\0';
        return false;
    }
    DeleteIfExists(run.payloadPath);
    DeleteIfExists(run.containerPath);
    return true;
}

// Writes the carried "SETUP" resource unchanged to the payload path.
Next WritePayloadFile(WorkerRun &run)
{
    HRSRC found = FindResourceA(Installer.instance, MAKEINTRESOURCEA(IDR_SETUP), "SETUP");
    DWORD size = found ? SizeofResource(Installer.instance, found) : 0;
    HGLOBAL loaded = found ? LoadResource(Installer.instance, found) : nullptr;
    const void *bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes || size == 0) {
        Refuse(run, TranslateText("Fail to extract the data, extracting process aborted!"));
        return Next::CleanUp;
    }
    if (!CreateForWriting(run.outputFile, run.payloadPath, CREATE_ALWAYS)) {
        Fail(run, TranslateText(kCreateTemporaryFailed));
        return Next::CleanUp;
    }
    if (!run.outputFile.Write(bytes, size)) {
        FailWithError(run, TranslateText("Writing data error, extracting process aborted!"), GetLastError());
        return Next::CleanUp;
    }
    run.outputFile.Close();
    return Next::Go;
}

// Every name of the checked image, and the main component's, in wide text.
MergeCheck WidenNames(WorkerRun &run)
{
    const auto *records = reinterpret_cast<const FileRecord *>(run.image.bytes() + sizeof(MergeDataFile));
    run.names.assign(run.header.fileCount, std::wstring());
    for (uint32_t i = 0; i < run.header.fileCount; ++i) {
        MergeCheck check = WidenCarriedName(records[i].fileName, run.names[i]);
        if (check != MergeCheck::Ok)
            return check;
    }
    if (run.header.mainFileName[0] == '\0')
        return MergeCheck::Ok;
    return WidenCarriedName(run.header.mainFileName, run.mainName);
}

// Reads the inflated container whole and checks it before any record is used.
Next ReadContainer(WorkerRun &run)
{
    run.openFile.Reset(
        CreateFileW(run.containerPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!run.openFile.valid()) {
        Fail(run, "Fail to read temporary data file, updating extracting aborted!");
        return Next::CleanUp;
    }
    run.imageLength = GetFileSize(run.openFile.get(), nullptr);
    if (run.imageLength == 0) {
        Refuse(run, "No data in the decompressed data file, extracting process aborted!");
        return Next::CleanUp;
    }
    uint32_t badRecord = 0;
    MergeCheck sized = CheckInflatedLength(run.openFile.get(), badRecord);
    if (sized != MergeCheck::Ok) {
        Refuse(run, MergeCheckMessage(sized));
        return Next::Rollback;
    }
    if (run.imageLength == INVALID_FILE_SIZE || !run.image.Allocate(run.imageLength))
        return Next::Rollback;
    DWORD read = 0;
    if (!ReadFile(run.openFile.get(), run.image.bytes(), run.imageLength, &read, nullptr) ||
        read != run.imageLength) {
        FailWithError(run, "Fail to read temporary data file, updating extracting aborted!", GetLastError());
        return Next::Rollback;
    }
    run.openFile.Close();
    DeleteFileW(run.containerPath);

    std::memcpy(&run.header, run.image.bytes(), std::min<size_t>(run.imageLength, sizeof run.header));
    if (run.header.fileCount == 0) {
        Refuse(run, TranslateText("No file require to extract, process aborted!"));
        return Next::CleanUp;
    }
    size_t folderLength = std::max(size_t(lstrlenW(run.tempFolder)), size_t(lstrlenW(Installer.TargetFolder)));
    MergeCheck check = CheckMergeDataFile(run.image.bytes(), run.imageLength, folderLength, &badRecord);
    // An empty record is reported by the extraction when it reaches it.
    if (check != MergeCheck::Ok && check != MergeCheck::EmptyFile) {
        Refuse(run, MergeCheckMessage(check));
        return Next::Rollback;
    }
    check = WidenNames(run);
    if (check != MergeCheck::Ok) {
        Refuse(run, MergeCheckMessage(check));
        return Next::Rollback;
    }
    // The check has kept the table inside the image, so the size cannot wrap.
    if (!run.table.Allocate(SIZE_T(run.header.fileCount) * sizeof(FileRecord)))
        return Next::Rollback;
    std::memcpy(run.table.bytes(), run.image.bytes() + sizeof(MergeDataFile),
                size_t(run.header.fileCount) * sizeof(FileRecord));
    run.log->Line(L"payload accepted: " + std::to_wstring(run.header.fileCount) + L" files");
    // An install removes it once committed; an uninstall, now.
    if (!run.transaction)
        RemoveOldPlayerControl(*run.log);
    return Next::Go;
}

Next Prepare(WorkerRun &run)
{
    RunCallback &callback = *run.callback;
    callback.StartProgress();
    callback.SetStatus(TranslateText("Preparing data file..."));
    if (Cancelled(run) || Cancelled(run))
        return Next::CleanUp;
    callback.ShowPercent(25);

    if (!ChooseTemporaryFolder(run) || !NameTemporaryFiles(run)) {
        Fail(run, TranslateText(kCreateTemporaryFailed));
        return Next::CleanUp;
    }
    if (Cancelled(run))
        return Next::CleanUp;
    callback.ShowPercent(50);
    callback.SetStatus(TranslateText("Extracting file information..."));
    if (WritePayloadFile(run) != Next::Go)
        return Next::CleanUp;
    if (Cancelled(run))
        return Next::CleanUp;

    callback.ShowPercent(75);
    callback.SetStatus(TranslateText("Decompress merge data file..."));
    MergeInflation inflation = InflateMergeDataFile(run.payloadPath, run.containerPath);
    if (inflation.result == kInflateRefused) {
        Refuse(run, MergeCheckMessage(inflation.refusal));
        return Next::CleanUp;
    }
    if (inflation.result != 0) {
        // A container file that cannot be written is this machine's fault,
        // anything else the stream's.
        const char *text = TranslateText("Fail to decompress the data, extracting process aborted!");
        if (IsMachineFault(inflation.result))
            FailWithError(run, text, DWORD(inflation.systemError));
        else
            Refuse(run, text);
        return Next::CleanUp;
    }
    DeleteFileW(run.payloadPath);
    callback.ShowPercent(100);
    callback.SetStatus("");
    if (Cancelled(run))
        return Next::CleanUp;

    callback.ShowPercent(0);
    callback.SetStatus(TranslateText("Initialize file information..."));
    Next next = ReadContainer(run);
    if (next != Next::Go)
        return next;
    callback.SetStatus(TranslateText("Extracting file information..."));
    return Next::Go;
}

// A name that reaches a file this run has made (its 8.3 short form, say)
// would overwrite it: the container is refused.
bool ReachesAnEarlierFile(const std::vector<FileIdentity> &earlier, const wchar_t *path)
{
    FileIdentity identity;
    return IdentityOfPath(path, identity) && Contains(earlier, identity);
}

// Creates a record's temporary copy as a new file; a file of that name that
// this run did not make (left by an earlier run) is replaced as before.
Next CreateTemporaryCopy(WorkerRun &run)
{
    bool created = CreateForWriting(run.outputFile, run.extractedPath, CREATE_NEW);
    if (!created && GetLastError() == ERROR_FILE_EXISTS) {
        if (ReachesAnEarlierFile(run.extractedFiles, run.extractedPath)) {
            Refuse(run, MergeCheckMessage(MergeCheck::DuplicateName));
            return Next::Rollback;
        }
        created = CreateForWriting(run.outputFile, run.extractedPath, CREATE_ALWAYS);
    }
    FileIdentity identity;
    if (!created || !IdentityOfOpenFile(run.outputFile.get(), identity)) {
        Fail(run, kCreateDataFileFailed);
        return Next::Rollback;
    }
    run.extractedFiles.push_back(identity);
    return Next::Go;
}

// Re-creates every carried file, with its time stamps, in the temporary folder.
Next Extract(WorkerRun &run)
{
    const unsigned char *image = run.image.bytes();
    uint32_t bodyOffset = uint32_t(sizeof(MergeDataFile) + sizeof(FileRecord) * run.header.fileCount);
    for (uint32_t i = 0; i < run.header.fileCount; ++i) {
        run.currentIndex = i;
        const FileRecord &record = run.Record(i);
        if (!ComposePath(run.extractedPath, run.tempFolder, run.names[i].c_str())) {
            Fail(run, kCreateDataFileFailed);
            return Next::Rollback;
        }
        if (CreateTemporaryCopy(run) != Next::Go)
            return Next::Rollback;
        run.extracted = i + 1;
        if (record.sizeLow == 0) {
            Refuse(run, "Invalid data file size, extracting process aborted!");
            return Next::Rollback;
        }
        if (!run.outputFile.Write(image + bodyOffset, record.sizeLow)) {
            FailWithError(run, TranslateText("Writing data error, extracting process aborted!"), GetLastError());
            return Next::Rollback;
        }
        FILETIME created = {record.creationTime.low, record.creationTime.high};
        FILETIME accessed = {record.lastAccessTime.low, record.lastAccessTime.high};
        FILETIME modified = {record.lastWriteTime.low, record.lastWriteTime.high};
        SetFileTime(run.outputFile.get(), &created, &accessed, &modified);
        run.outputFile.Close();
        run.log->Line(L"extracted " + run.names[i] + L" (" + std::to_wstring(record.sizeLow) + L" bytes)");
        bodyOffset += record.sizeLow;
        run.callback->ShowPercent(PercentOf(i + 1, run.header.fileCount));
        if (Cancelled(run))
            return Next::Rollback;
    }
    return Next::Go;
}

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
    bool copied = CopyFileW(run.extractedPath, run.targetPath, FALSE) != FALSE;
    error = GetLastError();
    return copied;
}

// Copies one extracted file over the one in TargetFolder, asking what to do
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
            run.log->Line(L"copied " + name + L" (" + std::to_wstring(record.sizeLow) + L" bytes) to " +
                          run.targetPath);
            return true;
        }
        // The update library may be in use by the running player; the
        // copy that is there will do.
        if (IsUpdateLibrary(name)) {
            run.log->Line(L"kept the " + name + L" in use");
            return true;
        }
        run.log->Line(L"could not replace " + name + L" (error " + std::to_wstring(error) + L")");
        if (!run.transaction) {
            run.log->Line(L"kept the " + name + L" in use");
            return true;
        }
        switch (run.callback->AskAfterFailedCopy(record.fileName, retries)) {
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
        return run.transaction->MakeFolder(Installer.TargetFolder);
    CreateFolderLevels(Installer.TargetFolder);
    return true;
}

// Copies every extracted file into TargetFolder, replacing what is there.
Next CopyToTarget(WorkerRun &run)
{
    // Every record has its temporary copy now: the rollback deletes them all.
    if (Cancelled(run))
        return Next::Rollback;
    run.callback->ShowPercent(0);
    run.callback->SetStatus("");
    std::wstring copying = win32::WideFrom(TranslateText("Copying ..."), CP_ACP);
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
        run.callback->SetStatusWide((copying + L"\\" + name).c_str());
        if (!ComposePath(run.extractedPath, run.tempFolder, name.c_str()) ||
            !ComposePath(run.targetPath, Installer.TargetFolder, name.c_str())) {
            Fail(run, kCreateDataFileFailed);
            return Next::Rollback;
        }
        // Short names are made per folder, so an alias the temporary folder
        // did not show can still show here.
        if (ReachesAnEarlierFile(run.copiedFiles, run.targetPath)) {
            Refuse(run, MergeCheckMessage(MergeCheck::DuplicateName));
            return Next::Rollback;
        }
        if (!CopyRecord(run, record, name))
            return Next::Rollback;
        FileIdentity identity;
        if (IdentityOfPath(run.targetPath, identity))
            run.copiedFiles.push_back(identity);
        DeleteFileW(run.extractedPath);
        if (Cancelled(run))
            return Next::Rollback;
    }
    run.extractedPath[0] = run.targetPath[0] = L'\0';
    return Next::Go;
}

// Records the component paths: the finishing sequence runs only when all fit.
void RecordComponents(WorkerRun &run)
{
    if (run.mainName.empty())
        return;
    wchar_t player[MAX_PATH], support[MAX_PATH], update[MAX_PATH];
    if (!ComposePath(player, Installer.TargetFolder, run.mainName.c_str()) ||
        !ComposePath(support, Installer.TargetFolder, kSupportLibraryName) ||
        !ComposePath(update, Installer.TargetFolder, kUpdateLibraryName)) {
        Fail(run, kCreateDataFileFailed);
        return;
    }
    // Same sizes: the copies cannot fail.
    StringCchCopyW(Installer.HelperLibraryPath, MAX_PATH, support);
    StringCchCopyW(Installer.UpdateHelperPath, MAX_PATH, update);
    StringCchCopyW(Installer.PlayerControlPath, MAX_PATH, player);
    OutputDebugStringW(Installer.PlayerControlPath);
    ULONGLONG carried = 0;
    for (uint32_t i = 0; i < run.header.fileCount; ++i)
        carried += run.Record(i).sizeLow;
    Installer.CarriedKiB = DWORD((carried + 1023) / 1024);
}

Next Complete(WorkerRun &run)
{
    if (Cancelled(run))
        return Next::CleanUp;
    run.callback->ShowPercent(50);
    if (Cancelled(run))
        return Next::CleanUp;
    run.callback->ShowPercent(100);
    run.callback->SetStatus(TranslateText("Update completed."));
    run.callback->SetStatus(TranslateText("All files successfully ready."));
    run.outcome.result = WorkerResult::Done;
    RecordComponents(run);
    return Next::CleanUp;
}

// Removes the temporary copies this run made: those the copy phase has not
// reached yet, then from the current record down, the bar following.
void Rollback(WorkerRun &run)
{
    run.callback->SetStatus(TranslateText("Rollback the updated file..."));
    run.outputFile.Close();
    if (!run.table.bytes())
        return;
    wchar_t copy[MAX_PATH];
    for (uint32_t j = run.extracted; j-- > run.currentIndex + 1;) {
        if (ComposePath(copy, run.tempFolder, run.names[j].c_str()))
            DeleteFileW(copy);
    }
    for (uint32_t j = run.currentIndex + 1; j-- > 0;) {
        run.callback->SetBar(int(PercentOf(j, run.header.fileCount)));
        if (ComposePath(copy, run.tempFolder, run.names[j].c_str()))
            DeleteFileW(copy);
    }
}

void CleanUp(WorkerRun &run)
{
    run.openFile.Close();
    run.outputFile.Close();
    run.table.Free();
    run.image.Free();
    for (const wchar_t *path : {run.payloadPath, run.containerPath, run.extractedPath}) {
        if (path[0])
            DeleteFileW(path);
    }
    run.callback->WorkerEnded(run.uninstallSwitch, run.twiceSwitch);
}

Next RunPhases(WorkerRun &run)
{
    run.uninstallSwitch = FirstArgumentIs('u');
    run.twiceSwitch = FirstArgumentIs('a');
    Next next = Prepare(run);
    if (next == Next::Go)
        next = Extract(run);
    if (next == Next::Go)
        next = CopyToTarget(run);
    if (next == Next::Go)
        next = Complete(run);
    return next;
}

}  // namespace

WorkerOutcome RunInstallWorker(RunCallback &callback, RunLog &log, InstallTransaction *transaction)
{
    WorkerRun run;
    run.callback = &callback;
    run.log = &log;
    run.transaction = transaction;

    Next next = Next::Rollback;
    bool endedPartWay = false;
    try {
        next = RunPhases(run);
    } catch (...) {
        endedPartWay = true;
    }
    if (next == Next::Rollback)
        Rollback(run);
    try {
        if (endedPartWay)
            log.Line(L"error: the run ended part-way");
    } catch (...) {
    }
    // Whatever this run copied or replaced goes back before OK is pressed.
    // Without memory even for that, the journal (closed first thing) stays
    // for the next run.
    try {
        if (run.outcome.result != WorkerResult::Done && transaction)
            transaction->RollBack();
    } catch (...) {
    }
    CleanUp(run);
    return run.outcome;
}
