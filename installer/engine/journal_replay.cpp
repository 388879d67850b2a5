#include "journal_replay.h"

#include "component_registration.h"
#include "entry_snapshot.h"
#include "file_identity.h"
#include "journal_file.h"
#include "journal_places.h"
#include "journal_steps.h"
#include "output_file.h"
#include "own_file.h"
#include "running_program.h"
#include "system_handles.h"
#include "wide_text.h"

#include <windows.h>

#include <strsafe.h>

#include <string>
#include <vector>

namespace plugsetup {

namespace {

constexpr wchar_t kJournalName[] = L"journal";
// A file in use gets a few chances before the recovery gives it up.
constexpr int kTries = 3;
// The pause comes before the second and third try, so one file holds the recovery up for about two
// seconds at most.
constexpr DWORD kTryPauseMs = 1000;

std::wstring ErrorText(DWORD error)
{
    return L" (error " + std::to_wstring(error) + L")";
}

// True for folders as well as files. A path whose attributes cannot be read for whatever reason
// counts as absent.
bool Exists(const std::wstring &path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A folder, never a link by its name: Wine removes what such a link leads to.
bool RemoveRealFolder(const std::wstring &path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 &&
           RemoveDirectoryW(path.c_str());
}

bool IsLink(Identity identity)
{
    return identity == Identity::ReparsePoint || identity == Identity::SecondName || identity == Identity::Elsewhere;
}

// Access denied belongs here because Windows reports it, rather than a sharing violation, when the
// file of a running program is to be deleted.
bool InUseError(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
}

// False also when either file cannot be opened or read, so an unknown answer counts as a
// difference: the callers then restore the file or hold on to the backup instead of dropping it.
bool SameContent(const std::wstring &a, const std::wstring &b)
{
    win32::KernelHandle first(CreateFileW(a.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                          OPEN_EXISTING, 0, nullptr));
    win32::KernelHandle second(CreateFileW(b.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                           OPEN_EXISTING, 0, nullptr));
    if (!first.valid() || !second.valid())
        return false;
    std::vector<char> one(64 * 1024), two(64 * 1024);
    for (;;) {
        DWORD readOne = 0, readTwo = 0;
        // Unequal counts mean unequal lengths. Files of 100,000 and 90,000 bytes both give 65,536
        // at first, then 34,464 against 24,464, and the comparison ends there.
        if (!ReadFile(first.get(), one.data(), DWORD(one.size()), &readOne, nullptr) ||
            !ReadFile(second.get(), two.data(), DWORD(two.size()), &readTwo, nullptr) || readOne != readTwo)
            return false;
        // Both files ended together with no difference found; two empty files get here on the
        // first pass.
        if (readOne == 0)
            return true;
        if (std::char_traits<char>::compare(one.data(), two.data(), readOne) != 0)
            return false;
    }
}

// Local time as eight digits, a hyphen and six digits: fifteen characters, free of anything a
// folder name may not hold. The tick count stands in if formatting fails.
std::wstring TimeStamp()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t text[32];
    if (FAILED(StringCchPrintfW(text, ARRAYSIZE(text), L"%04u%02u%02u-%02u%02u%02u", unsigned(now.wYear),
                                unsigned(now.wMonth), unsigned(now.wDay), unsigned(now.wHour), unsigned(now.wMinute),
                                unsigned(now.wSecond))))
        return std::to_wstring(GetTickCount());
    return text;
}

std::wstring FileNameOf(const std::wstring &path)
{
    size_t slash = path.rfind(L'\\');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// The files (not folders) of `folder` whose names match `pattern`, as full
// paths, listed before any of them is touched.
std::vector<std::wstring> FilesIn(const std::wstring &folder, const wchar_t *pattern)
{
    std::vector<std::wstring> files;
    WIN32_FIND_DATAW entry;
    win32::FindHandle find(FindFirstFileW((folder + pattern).c_str(), &entry));
    if (!find.valid())
        return files;
    do {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            files.push_back(folder + entry.cFileName);
    } while (FindNextFileW(find.get(), &entry));
    return files;
}

class Replay {
public:
    Replay(const JournalPlaces &places, const wchar_t *who, RunLog &log) : places_(places), who_(who), log_(log) {}

    // The records that verified, each checked against the places before
    // it is kept; one that fails is logged and left out.
    void Load(const std::vector<JournalRecord> &records)
    {
        std::vector<std::wstring> refusals;
        steps_ = StepsOf(places_, records, refusals);
        for (const std::wstring &refusal : refusals)
            Say(refusal);
        // A refused record is a change that will not be undone, so the recovery cannot count as
        // complete even if the rest succeeds.
        complete_ = complete_ && refusals.empty();
    }

    void MarkIncomplete() { complete_ = false; }
    bool complete() const { return complete_; }
    bool empty() const { return steps_.empty(); }

    // The run had committed, or its rollback had ended.
    bool Ended() const { return Has(RecordKind::Commit) || Has(RecordKind::Finished); }
    // Narrower than Ended: a committed run keeps the folders it made, while one whose rollback had
    // finished may still have them removed.
    bool Committed() const { return Has(RecordKind::Commit); }

    // In the reverse of the run's order: the new components unregistered
    // while their files are still there, the files put back, the previous
    // components registered again, the entry put back, the folders the run
    // made removed. Each step can run again after a kill.
    void Undo()
    {
        for (auto step = steps_.all().rbegin(); step != steps_.all().rend(); ++step) {
            if (step->kind == RecordKind::Register && Exists(step->path)) {
                HRESULT result = RegisterComponent(step->path.c_str(), TRUE);
                Say(L"unregistered " + step->path + L": " + HResultText(result));
            }
        }
        for (auto step = steps_.all().rbegin(); step != steps_.all().rend(); ++step) {
            if (step->kind == RecordKind::File && !RestoreFile(*step))
                complete_ = false;
        }
        PathSet again;
        for (const JournalStep &step : steps_.all()) {
            if (step.kind == RecordKind::Register && HadPreviousFile(step.path) && again.Insert(step.path)) {
                HRESULT result = RegisterComponent(step.path.c_str(), FALSE);
                Say(L"registered the previous " + step.path + L" again: " + HResultText(result));
                complete_ = complete_ && result == S_OK;
            }
        }
        RestoreEntry();
        RemoveFolders();
    }

    // The folders the run made, deepest first; one that holds anything
    // not of this run stays.
    void RemoveFolders() const
    {
        for (auto step = steps_.all().rbegin(); step != steps_.all().rend(); ++step) {
            if (step->kind == RecordKind::Folder && RemoveRealFolder(step->path))
                Say(L"removed the folder " + step->path);
        }
    }

    // Every backup that is not known to be restored (or, after a commit,
    // replaced for good) leaves the rollback folder for a folder of its own
    // inside QTVN: the previous version's bytes are never deleted unseen.
    void KeepAsideWhatIsNotSettled(bool ended)
    {
        for (const std::wstring &backup : FilesIn(places_.rollback, L"backup-*")) {
            const JournalStep *named = steps_.StepOfBackup(backup);
            if (settled_.Contains(backup) || (ended && named))
                continue;
            if (!named && RemoveCopyOfAnUntouchedFile(backup))
                continue;
            KeepAside(backup, named ? named->path : L"");
        }
    }

    // The journal, the backups known settled, the files set aside while
    // restoring and the copies cut short go, then the rollback folder:
    // anything else keeps it.
    void ClearRollbackFolder(bool ended) const
    {
        RemoveFromRollback(places_.rollback + kJournalName);
        for (const JournalStep &step : steps_.all()) {
            if (step.kind == RecordKind::File && !step.backup.empty() && (ended || settled_.Contains(step.backup)))
                RemoveFromRollback(step.backup);
        }
        for (const std::wstring &discard : FilesIn(places_.rollback, L"discard-*"))
            RemoveFromRollback(discard);
        // A copy cut short by a kill: its file was not touched yet, since a
        // copy is recorded and its file written only once the copy is whole.
        for (const std::wstring &partial : FilesIn(places_.rollback, L"partial-*")) {
            if (RemoveFromRollback(partial) == Removal::Removed)
                Say(L"removed " + partial + L", a copy cut short before its step began");
        }
        if (!RemoveRealFolder(places_.rollback) && Exists(places_.rollback))
            Say(L"the rollback folder " + places_.rollback + L" stays" + ErrorText(GetLastError()));
    }

    // Empty as long as no backup had to be kept aside.
    const std::wstring &keptFolder() const { return keptFolder_; }

private:
    // The parentheses make the right side a string first; without them two plain character
    // pointers would be added, which does not compile.
    void Say(const std::wstring &text) const { log_.Line(who_ + (L": " + text)); }

    // A file of the rollback folder goes; a link there goes as a link, or
    // stays, and is named.
    Removal RemoveFromRollback(const std::wstring &path) const
    {
        DWORD error = ERROR_SUCCESS;
        Removal removal = RemoveOwnFile(path, error);
        if (removal == Removal::LinkRemoved)
            Say(L"removed the link " + path + L" as a link; what it led to is untouched");
        else if (removal == Removal::Stays && IsLink(IdentityOf(path, error)))
            Say(L"left " + path + L", " + LinkStaysReason());
        return removal;
    }

    // A run copies a file to its backup before it records the step, and
    // writes the file only after the record: killed in between, it leaves a
    // backup no record names beside the file it copied, unchanged. Such a
    // backup goes when a file of the installation that no record names holds
    // the same bytes: nothing is lost with it. Any other stays aside.
    bool RemoveCopyOfAnUntouchedFile(const std::wstring &backup)
    {
        for (const std::wstring *folder : {&places_.tv, &places_.setup}) {
            for (const std::wstring &file : FilesIn(*folder, L"*")) {
                if (steps_.FileStepFor(file) || !SameContent(backup, file))
                    continue;
                if (RemoveFromRollback(backup) == Removal::Stays)
                    return false;
                Say(L"removed " + backup + L", a copy of the unchanged " + file + L" made for a step that had not begun");
                return true;
            }
        }
        return false;
    }

    bool Has(RecordKind kind) const
    {
        for (const JournalStep &step : steps_.all()) {
            if (step.kind == kind)
                return true;
        }
        return false;
    }

    // The first step for `path` that kept a previous file tells; a step
    // without a backup may come before it.
    bool HadPreviousFile(const std::wstring &path) const
    {
        const JournalStep *step = steps_.BackedUpStepFor(path);
        return step != nullptr && settled_.Contains(step->backup);
    }

    // The running program's own file is renamed out of the installation (a
    // running program's file can be renamed, not deleted or overwritten),
    // so that no step ever needs to write over it.
    bool MoveRunningProgramOut(const std::wstring &target)
    {
        std::wstring program = RunningProgramPath();
        if (program.empty() || !SameFile(program, target))
            return false;
        wchar_t temp[MAX_PATH];
        DWORD length = GetTempPathW(MAX_PATH, temp);
        std::wstring moved = (length > 0 && length < MAX_PATH ? std::wstring(temp) : places_.rollback) +
                             L"plugsetup-recovered-" + std::to_wstring(GetCurrentProcessId()) + L".exe";
        if (!MoveOwnFile(target, moved, true)) {
            Say(L"the running installer " + target + L" could not be moved out of the way" +
                ErrorText(GetLastError()));
            return true;
        }
        Say(L"the running installer moved out of the installation to " + moved);
        NoteProgramMoved(moved);
        return true;
    }

    bool RemoveNewFile(const std::wstring &target)
    {
        if (!Exists(target)) {
            Say(L"removed " + target);
            return true;
        }
        if (MoveRunningProgramOut(target))
            return !Exists(target);
        DWORD error = ERROR_SUCCESS;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            if (attempt > 0)
                Sleep(kTryPauseMs);
            switch (RemoveOwnFile(target, error)) {
            case Removal::Removed:
            case Removal::Gone:
                Say(L"removed " + target);
                return true;
            case Removal::LinkRemoved:
                Say(L"removed the link " + target + L" as a link; what it led to is untouched");
                return true;
            case Removal::Stays:
                break;
            }
            if (!InUseError(error))
                break;
        }
        if (IsLink(IdentityOf(target, error)))
            Say(L"left " + target + L", " + LinkStaysReason());
        else
            Say(L"could not remove " + target + ErrorText(error));
        return false;
    }

    // Puts `backup` in place of `target`: what is there is renamed aside
    // first, so that a file in use by a running program gives way too.
    DWORD PutBack(const std::wstring &target, const std::wstring &backup)
    {
        std::wstring discard = places_.rollback + L"discard-" + std::to_wstring(++discards_);
        bool movedAside = false;
        DWORD error = ERROR_SUCCESS;
        Identity identity = IdentityOf(target, error);
        if (IsLink(identity)) {
            // A link in the file's place goes as a link, and the previous
            // file comes back in its place.
            if (RemoveOwnFile(target, error) == Removal::Stays)
                return error;
            Say(L"removed the link " + target + L" as a link; what it led to is untouched");
        } else if (identity != Identity::Missing) {
            if (!MoveOwnFile(target, discard, true))
                return GetLastError();
            movedAside = true;
        }
        win32::OutputFile restored;
        if (!CopyFileW(backup.c_str(), target.c_str(), TRUE) || !restored.Open(target.c_str(), OPEN_EXISTING) ||
            !restored.Flush()) {
            DWORD error = GetLastError();
            restored.Close();
            if (movedAside && !Exists(target))
                MoveOwnFile(discard, target, false);
            return error == ERROR_SUCCESS ? ERROR_WRITE_FAULT : error;
        }
        return ERROR_SUCCESS;
    }

    bool RestoreFile(const JournalStep &step)
    {
        if (step.backup.empty())
            return RemoveNewFile(step.path);
        DWORD error = ERROR_SUCCESS;
        Identity backup = IdentityOf(step.backup, error);
        if (backup == Identity::Missing) {
            Say(L"could not restore " + step.path + L": its backup " + step.backup + L" is missing");
            return false;
        }
        if (IsLink(backup)) {
            Say(L"could not restore " + step.path + L": its backup " + step.backup + L" is a link, not a copy of ours");
            return false;
        }
        if (!IsLink(IdentityOf(step.path, error)) && SameContent(step.backup, step.path)) {
            settled_.Insert(step.backup);
            Say(L"restored " + step.path);
            return true;
        }
        MoveRunningProgramOut(step.path);
        for (int attempt = 0; attempt < kTries; ++attempt) {
            if (attempt > 0)
                Sleep(kTryPauseMs);
            error = PutBack(step.path, step.backup);
            if (error == ERROR_SUCCESS || !InUseError(error))
                break;
        }
        if (error == ERROR_SUCCESS && SameContent(step.backup, step.path)) {
            settled_.Insert(step.backup);
            Say(L"restored " + step.path);
            return true;
        }
        Say(L"could not restore " + step.path + ErrorText(error == ERROR_SUCCESS ? ERROR_WRITE_FAULT : error));
        return false;
    }

    // The first entry record tells the entry as it was before the run; the
    // value records before it hold its values, all of them or it is not
    // put back.
    void RestoreEntry()
    {
        EntrySnapshot before;
        for (const JournalStep &step : steps_.all()) {
            if (step.kind == RecordKind::Value) {
                before.values.push_back(step.value);
                continue;
            }
            if (step.kind != RecordKind::Entry)
                continue;
            before.existed = step.existed;
            if (before.values.size() != step.count) {
                Say(L"could not put back the previous uninstall entry: " + std::to_wstring(before.values.size()) +
                    L" of its " + std::to_wstring(step.count) + L" values are in the journal");
                complete_ = false;
                return;
            }
            LONG error = PutBackUninstallEntry(before);
            EntrySnapshot now;
            if (error == ERROR_SUCCESS)
                error = ReadUninstallEntry(now);
            bool same = error == ERROR_SUCCESS && now.existed == before.existed &&
                        now.values.size() == before.values.size();
            for (size_t i = 0; same && i < now.values.size(); ++i) {
                same = now.values[i].name == before.values[i].name && now.values[i].type == before.values[i].type &&
                       now.values[i].data == before.values[i].data;
            }
            if (same) {
                Say(before.existed ? L"put back the previous uninstall entry" : L"no uninstall entry, as before");
            } else {
                Say(L"could not put back " +
                    std::wstring(before.existed ? L"the previous uninstall entry" : L"the absence of an entry") +
                    ErrorText(DWORD(error == ERROR_SUCCESS ? ERROR_INVALID_DATA : error)));
                complete_ = false;
            }
            return;
        }
    }

    // A folder of this recovery's own: another one of the same second has
    // its own too.
    bool MakeKeptFolder()
    {
        const std::wstring stem = places_.qtvn + L"kept-" + TimeStamp();
        DWORD error = ERROR_SUCCESS;
        // The first name is the bare stem, then come -2, -3 and so on up to -99. Only a name
        // already taken leads to the next one; any other error ends the search.
        for (int number = 1; number < 100; ++number) {
            std::wstring folder = stem + (number == 1 ? L"" : L"-" + std::to_wstring(number)) + L"\\";
            if (CreateDirectoryW(folder.c_str(), nullptr)) {
                keptFolder_ = folder;
                return true;
            }
            error = GetLastError();
            if (error != ERROR_ALREADY_EXISTS)
                break;
        }
        Say(L"could not make a folder " + stem + L" for the previous files" + ErrorText(error));
        return false;
    }

    void KeepAside(const std::wstring &backup, const std::wstring &target)
    {
        complete_ = false;
        // The folder made for them is checked before each use: one that has
        // become a link is never written through.
        DWORD error = ERROR_SUCCESS;
        if (!keptFolder_.empty() && RemoveFolderLink(keptFolder_, error) != FolderLink::None) {
            Say(L"the folder " + keptFolder_ + L" has become a link; it is not used" + ErrorText(error));
            keptFolder_.clear();
        }
        if (keptFolder_.empty() && !MakeKeptFolder()) {
            Say(backup + L" stays where it is");
            return;
        }
        std::wstring name = FileNameOf(backup);
        if (!target.empty())
            name += L" " + FileNameOf(target);
        std::wstring kept = keptFolder_ + name;
        if (!MoveOwnFile(backup, kept, false)) {
            Say(L"could not keep " + backup + L" aside" + ErrorText(GetLastError()) + L"; it stays");
            return;
        }
        if (target.empty())
            Say(L"a backup that no record names is kept as " + kept);
        else
            Say(L"the previous " + target + L" is kept as " + kept);
    }

    const JournalPlaces &places_;
    const wchar_t *who_;
    RunLog &log_;
    JournalSteps steps_;
    // Backups whose content is back in place.
    PathSet settled_;
    unsigned discards_ = 0;
    std::wstring keptFolder_;
    bool complete_ = true;
};

// The journal closed as finished, so that a kill during the clean-up does
// not start the rollback again.
bool MarkFinished(const std::wstring &journalPath, const ParsedJournal &parsed)
{
    // Reopening cuts off a torn last record first. It fails when there is no journal or no whole
    // part to continue, and the caller then logs that only if there were steps.
    JournalFile journal;
    return journal.Reopen(journalPath, parsed) && journal.Append({RecordKind::Finished, {}});
}

// The installation's own folders, each a real folder or nothing: a link by
// one of their names is removed as a link and a real "tv" or "setup" made in
// its place, so that nothing is put back through it (while a link stays,
// every record below it is refused). False when the rollback folder was or
// is a link: the journal there is no run's of ours, and nothing is acted on.
bool OwnFoldersAreReal(const JournalPlaces &places, const std::wstring &prefix, RunLog &log)
{
    bool real = true;
    for (const std::wstring *folder : {&places.rollback, &places.tv, &places.setup}) {
        DWORD error = ERROR_SUCCESS;
        switch (RemoveFolderLink(*folder, error)) {
        case FolderLink::None:
            break;
        case FolderLink::Removed:
            log.Line(prefix + L"the folder " + *folder + L" was a link: it is removed as a link, and nothing it led to is touched");
            if (folder == &places.rollback)
                real = false;
            else if (!CreateDirectoryW(folder->c_str(), nullptr))
                log.Line(prefix + L"the folder " + *folder + L" could not be made" + ErrorText(GetLastError()));
            break;
        case FolderLink::Stays:
            log.Line(prefix + L"the folder " + *folder + L" is " + LinkStaysReason() +
                     L": nothing through it is touched" + ErrorText(error));
            real = real && folder != &places.rollback;
            break;
        }
    }
    return real;
}

}  // namespace

Settled SettleJournal(const std::wstring &qtvnFolder, const wchar_t *who, RunLog &log)
{
    const std::wstring prefix = std::wstring(who) + L": ";
    JournalPlaces places;
    if (!PlacesOf(qtvnFolder, places)) {
        log.Line(prefix + L"the installation's folder " + qtvnFolder + L" has no full form");
        return Settled::Incomplete;
    }
    if (!Exists(places.rollback))
        return Settled::Nothing;
    if (!OwnFoldersAreReal(places, prefix, log)) {
        log.Line(prefix + L"rollback incomplete: the installation's folders are not its own");
        return Settled::Incomplete;
    }
    const std::wstring journalPath = places.rollback + kJournalName;
    std::string bytes;
    ParsedJournal parsed;
    DWORD error = ERROR_SUCCESS;
    if (IsLink(IdentityOf(journalPath, error))) {
        // Not the journal of a run of ours: never read, written or followed.
        log.Line(prefix + L"the journal " + journalPath + L" is a link: it is not read");
        parsed.damaged = true;
    } else if (ReadJournalBytes(journalPath, bytes)) {
        parsed = ParseJournal(bytes);
    } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
        log.Line(prefix + L"the journal " + journalPath + L" cannot be read" + ErrorText(GetLastError()));
        parsed.damaged = true;
    }
    if (parsed.damaged && !bytes.empty())
        log.Line(prefix + L"the journal is damaged at byte " + std::to_wstring(parsed.damageOffset) + L" (" +
                 win32::Utf8ToWide(parsed.damage) + L"): only the records that verify are acted on");
    if (parsed.tornTail)
        log.Line(prefix + L"the journal's last record was cut short before its step began: it is ignored");

    Replay replay(places, who, log);
    replay.Load(parsed.records);
    if (parsed.damaged)
        replay.MarkIncomplete();
    const bool ended = replay.Ended();
    if (!ended) {
        if (replay.empty() && !parsed.damaged)
            log.Line(prefix + L"the interrupted run had changed nothing");
        replay.Undo();
    }
    replay.KeepAsideWhatIsNotSettled(ended);
    if (!ended && !MarkFinished(journalPath, parsed) && !replay.empty())
        log.Line(prefix + L"the journal could not be closed as finished" + ErrorText(GetLastError()));
    RegFlushKey(HKEY_CURRENT_USER);
    replay.ClearRollbackFolder(ended);
    // With the rollback folder gone, the folders a rolled-back run made can
    // go too; a committed run keeps its own.
    if (!replay.Committed()) {
        replay.RemoveFolders();
        RemoveRealFolder(places.qtvn);
    }
    if (ended && replay.complete())
        return Settled::CleanedUp;
    if (replay.complete()) {
        log.Line(prefix + L"rollback complete: the previous installation is as it was");
        return Settled::RolledBack;
    }
    log.Line(prefix + L"rollback incomplete: what could not be put back is named above" +
             (replay.keptFolder().empty() ? std::wstring() : L"; previous files are kept in " + replay.keptFolder()));
    return Settled::Incomplete;
}

Settled RecoverInterruptedRun(const std::wstring &qtvnFolder, RunLog &log)
{
    // The folder must end in a backslash, as the name is simply appended. Testing here keeps the
    // log free of recovery lines when there is nothing to settle.
    if (qtvnFolder.empty() || GetFileAttributesW((qtvnFolder + L"rollback").c_str()) == INVALID_FILE_ATTRIBUTES)
        return Settled::Nothing;
    log.Line(L"recovery: settling the journal of an interrupted run in " + qtvnFolder + L"rollback\\");
    Settled settled = SettleJournal(qtvnFolder, L"recovery", log);
    // An incomplete recovery is reported but does not stop anything here; the caller gets the
    // result and decides.
    log.Line(settled == Settled::Incomplete ? L"recovery: ended; not everything could be put back, and the run goes on"
                                            : L"recovery: done");
    return settled;
}

}  // namespace plugsetup
