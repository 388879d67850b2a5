#include "install_transaction.h"

#include "entry_snapshot.h"
#include "journal_places.h"
#include "journal_replay.h"
#include "output_file.h"
#include "own_file.h"

namespace plugsetup {

namespace {

constexpr wchar_t kJournalName[] = L"journal";
constexpr wchar_t kRollbackFolderName[] = L"rollback\\";

bool Exists(const std::wstring &path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::wstring ErrorText(DWORD error)
{
    return L" (error " + std::to_wstring(error) + L")";
}

// Makes a file's content reach the disk.
bool FlushFile(const std::wstring &path)
{
    win32::OutputFile file;
    return file.Open(path.c_str(), OPEN_EXISTING) && file.Flush();
}

}  // namespace

bool InstallTransaction::NoLinkAt(const std::wstring &folder)
{
    DWORD error = ERROR_SUCCESS;
    switch (RemoveFolderLink(folder, error)) {
    case FolderLink::None:
        return true;
    case FolderLink::Removed:
        log_.Line(L"the folder " + folder + L" was a link: it is removed as a link, and nothing it led to is touched");
        return true;
    case FolderLink::Stays:
        break;
    }
    log_.Line(L"error: the folder " + folder + L" is " + LinkStaysReason() + ErrorText(error));
    SetLastError(error);
    return false;
}

InstallTransaction::InstallTransaction(std::wstring qtvnFolder, RunLog &log)
    : qtvnFolder_(std::move(qtvnFolder)), rollbackFolder_(qtvnFolder_ + kRollbackFolderName), log_(log)
{
}

InstallTransaction::~InstallTransaction() = default;

bool InstallTransaction::Start()
{
    if (open())
        return true;
    if (qtvnFolder_.empty()) {
        log_.Line(L"error: the installation's folder does not fit a path");
        SetLastError(ERROR_BAD_PATHNAME);
        return false;
    }
    bool madeQtvn = !Exists(qtvnFolder_) && CreateDirectoryW(qtvnFolder_.c_str(), nullptr);
    // The journal and the backups are never written through a link.
    DWORD error = ERROR_SUCCESS;
    if (!NoLinkAt(rollbackFolder_) ||
        RemoveOwnFile(rollbackFolder_ + kJournalName, error) == Removal::Stays) {
        error = error != ERROR_SUCCESS ? error : GetLastError();
        log_.Line(L"error: the rollback folder " + rollbackFolder_ + L" cannot take a journal" + ErrorText(error));
        if (madeQtvn)
            RemoveDirectoryW(qtvnFolder_.c_str());
        SetLastError(error);
        return false;
    }
    if (!CreateDirectoryW(rollbackFolder_.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        DWORD error = GetLastError();
        log_.Line(L"error: the rollback folder " + rollbackFolder_ + L" cannot be made" + ErrorText(error));
        if (madeQtvn)
            RemoveDirectoryW(qtvnFolder_.c_str());
        SetLastError(error);
        return false;
    }
    // One write: a kill cannot fall between the start and the folder it made.
    bool started = journal_.Create(rollbackFolder_ + kJournalName, {RecordKind::Begin, {}}) &&
                   (!madeQtvn || journal_.Append({RecordKind::Folder, {JournalField(qtvnFolder_)}}));
    if (!started) {
        DWORD error = GetLastError();
        log_.Line(L"error: the journal cannot be written in " + rollbackFolder_ + ErrorText(error));
        journal_.Close();
        DeleteFileW((rollbackFolder_ + kJournalName).c_str());
        RemoveDirectoryW(rollbackFolder_.c_str());
        if (madeQtvn)
            RemoveDirectoryW(qtvnFolder_.c_str());
        SetLastError(error);
        return false;
    }
    return true;
}

bool InstallTransaction::Append(const JournalRecord &record)
{
    if (journal_.Append(record))
        return true;
    DWORD error = GetLastError();
    log_.Line(L"error: the journal could not be written" + ErrorText(error));
    SetLastError(error);
    return false;
}

bool InstallTransaction::MakeFolder(const std::wstring &folder)
{
    // The levels below the QTVN folder are real folders before anything is
    // recorded or made there.
    if (folder.size() > qtvnFolder_.size() && SamePath(folder.substr(0, qtvnFolder_.size()), qtvnFolder_)) {
        for (size_t end = folder.find(L'\\', qtvnFolder_.size()); end != std::wstring::npos;
             end = folder.find(L'\\', end + 1)) {
            if (!NoLinkAt(folder.substr(0, end)))
                return false;
        }
    }
    if (!Start())
        return false;
    // Each backslash after the first character closes one level.
    for (size_t end = folder.find(L'\\', 1); end != std::wstring::npos; end = folder.find(L'\\', end + 1)) {
        std::wstring level = folder.substr(0, end);
        if (Exists(level))
            continue;
        if (!Append({RecordKind::Folder, {JournalField(level)}}))
            return false;
        if (!CreateDirectoryW(level.c_str(), nullptr)) {
            DWORD error = GetLastError();
            log_.Line(L"error: the folder " + level + L" cannot be made" + ErrorText(error));
            SetLastError(error);
            return false;
        }
    }
    return true;
}

FilePrepared InstallTransaction::WillWriteFile(const std::wstring &target)
{
    if (!Start())
        return FilePrepared::Failed;
    // A link in the file's place goes as a link: nothing is written or kept
    // through it.
    DWORD error = ERROR_SUCCESS;
    Identity identity = IdentityOf(target, error);
    if (identity == Identity::ReparsePoint || identity == Identity::SecondName || identity == Identity::Elsewhere) {
        if (RemoveOwnFile(target, error) == Removal::Stays) {
            log_.Line(L"error: " + target + L" is " + LinkStaysReason() + ErrorText(error));
            SetLastError(error);
            return FilePrepared::Failed;
        }
        log_.Line(L"removed the link " + target + L" as a link; what it led to is untouched");
    }
    if (!Exists(target)) {
        if (!Append({RecordKind::File, {JournalField(target), ""}}))
            return FilePrepared::Failed;
        written_.push_back(target);
        return FilePrepared::Ready;
    }
    // The copy takes the backup's name only once it is whole and on the
    // disk: a kill while copying leaves a "partial-" file, never a backup
    // that could pass for the previous file.
    const std::wstring number = std::to_wstring(++backups_);
    const std::wstring partial = rollbackFolder_ + L"partial-" + number;
    const std::wstring backup = rollbackFolder_ + L"backup-" + number;
    // A stale copy by that name goes first, so that the copy never writes
    // into an existing file (or through a link).
    DWORD stale = ERROR_SUCCESS;
    const bool cleared = RemoveOwnFile(partial, stale) != Removal::Stays;
    if (!cleared)
        SetLastError(stale);
    if (!cleared || !CopyFileW(target.c_str(), partial.c_str(), TRUE) || !FlushFile(partial) ||
        !MoveFileExW(partial.c_str(), backup.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
        if (cleared)
            RemoveOwnFile(partial, stale);
        log_.Line(L"could not keep the previous " + target + ErrorText(error));
        SetLastError(error);
        // A file held open by another program cannot be replaced either.
        return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ? FilePrepared::InUse
                                                                                 : FilePrepared::Failed;
    }
    if (!Append({RecordKind::File, {JournalField(target), JournalField(backup)}})) {
        // No record names it, and the target is untouched: it need not stay.
        DWORD error = GetLastError();
        DeleteFileW(backup.c_str());
        SetLastError(error);
        return FilePrepared::Failed;
    }
    written_.push_back(target);
    return FilePrepared::Ready;
}

bool InstallTransaction::WillRegister(const std::wstring &path)
{
    return Start() && Append({RecordKind::Register, {JournalField(path)}});
}

bool InstallTransaction::WillWriteEntry()
{
    if (!Start())
        return false;
    EntrySnapshot snapshot;
    // The whole entry is read before the first record is written, so a read error leaves no
    // partial set of values in the journal.
    LONG error = ReadUninstallEntry(snapshot);
    if (error != ERROR_SUCCESS) {
        log_.Line(L"error: the previous uninstall entry cannot be read" + ErrorText(DWORD(error)));
        SetLastError(DWORD(error));
        return false;
    }
    for (const EntryValue &value : snapshot.values) {
        // Copied by length, not as a terminated string, so zero bytes inside a value are kept.
        std::string data(value.data.begin(), value.data.end());
        if (!Append({RecordKind::Value, {JournalField(value.name), std::to_string(value.type), data}}))
            return false;
    }
    // Entry follows its values and gives their count: an existing entry with three values becomes
    // three Value records, then Entry with "1" and "3".
    return Append({RecordKind::Entry, {snapshot.existed ? "1" : "0", std::to_string(snapshot.values.size())}});
}

bool InstallTransaction::FlushWrittenFiles()
{
    for (const std::wstring &path : written_) {
        // A file the run recorded but then kept (one in use) is flushed as it is.
        if (Exists(path) && !FlushFile(path)) {
            DWORD error = GetLastError();
            // One in use by another program is that program's to write.
            if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
                continue;
            log_.Line(L"error: " + path + L" could not be flushed to the disk" + ErrorText(error));
            return false;
        }
    }
    // Windows writes registry changes to the disk lazily. The uninstall entry lies under this key
    // and has to be there before the backups go.
    LONG flushed = RegFlushKey(HKEY_CURRENT_USER);
    if (flushed != ERROR_SUCCESS) {
        log_.Line(L"error: the registry could not be flushed to the disk" + ErrorText(DWORD(flushed)));
        return false;
    }
    return true;
}

bool InstallTransaction::Commit()
{
    // With no journal open nothing was recorded, so there is nothing to settle and the answer is
    // success.
    if (!open())
        return true;
    // The backups may go only once the new files and the commit record
    // are on the disk.
    if (!FlushWrittenFiles() || !Append({RecordKind::Commit, {}})) {
        RollBack();
        return false;
    }
    journal_.Close();
    written_.clear();
    // The commit record is already on the disk here, so the run counts as committed whatever the
    // settling answers.
    SettleJournal(qtvnFolder_, L"commit", log_);
    return true;
}

bool InstallTransaction::RollBack()
{
    if (!open())
        return true;
    // Closed before the settling, which finds the journal through the folder. From here on open()
    // is false, and a further RollBack does nothing.
    journal_.Close();
    written_.clear();
    log_.Line(L"rolling back this run");
    return SettleJournal(qtvnFolder_, L"rollback", log_) != Settled::Incomplete;
}

}  // namespace plugsetup
