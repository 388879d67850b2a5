// The install transaction and its journal in this process: a run killed
// after any step, journals cut, damaged or steered by hand, and entry values
// that would once have made records. Whatever the journal holds, the
// recovery ends, touches nothing outside the installation's places, loads
// no foreign library, keeps the previous files in place or aside inside the
// QTVN folder, and claims "as it was" only when it is so.
#include "install_transaction.h"
#include "installation_state.h"
#include "installer_driver.h"
#include "journal_file.h"
#include "journal_replay.h"
#include "system_handles.h"
#include "test_links.h"
#include "uninstall_entry.h"
#include "wine_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace plugsetup;

namespace {

const char *const kFileNames[] = {"one.dll", "two.dll", "three.dll"};

// The uninstall entry goes with the test, whatever it left below it.
struct EntryKeyCleanup {
    EntryKeyCleanup() { RegDeleteTreeA(HKEY_CURRENT_USER, kEntryKey); }
    ~EntryKeyCleanup() { RegDeleteTreeA(HKEY_CURRENT_USER, kEntryKey); }
};

// The state a transaction works on: three files of an install folder and the
// uninstall entry's display name.
struct TransactionState {
    std::vector<std::string> files;
    std::string entryName;
    bool operator==(const TransactionState &other) const
    {
        return files == other.files && entryName == other.entryName;
    }
};

TransactionState ReadTransactionState(const std::string &qtvn)
{
    TransactionState state;
    for (const char *name : kFileNames) {
        std::string bytes = "(none)";
        ReadWholeFile(qtvn + "tv\\" + name, bytes);
        state.files.push_back(bytes);
    }
    RegistryValue name = ReadValue(HKEY_CURRENT_USER, kEntryKey, "DisplayName");
    state.entryName = name.present ? name.bytes : "(none)";
    return state;
}

// Before an update: one older file, one other, none of the third; an older entry.
void PrepareOlderInstallation(const std::string &qtvn)
{
    RemoveTree(qtvn + "tv\\");
    RegDeleteTreeA(HKEY_CURRENT_USER, kEntryKey);
    CreateDirectoryA((qtvn + "tv").c_str(), nullptr);
    ASSERT_TRUE(WriteWholeFile(qtvn + "tv\\one.dll", "old one"));
    ASSERT_TRUE(WriteWholeFile(qtvn + "tv\\two.dll", "old two"));
    HKEY key;
    ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, kEntryKey, &key), ERROR_SUCCESS);
    RegSetValueExA(key, "DisplayName", 0, REG_SZ, reinterpret_cast<const BYTE *>("older"), 6);
    RegCloseKey(key);
}

using Step = bool (*)(InstallTransaction &, const std::wstring &);
const Step kUpdateSteps[] = {
    [](InstallTransaction &t, const std::wstring &folder) { return t.MakeFolder(folder); },
    [](InstallTransaction &t, const std::wstring &folder) {
        return t.WillWriteFile(folder + L"one.dll") == FilePrepared::Ready &&
               WriteWholeFile(Narrow(folder) + "one.dll", "new one");
    },
    [](InstallTransaction &t, const std::wstring &folder) {
        return t.WillWriteFile(folder + L"two.dll") == FilePrepared::Ready &&
               WriteWholeFile(Narrow(folder) + "two.dll", "new two");
    },
    [](InstallTransaction &t, const std::wstring &folder) {
        return t.WillWriteFile(folder + L"three.dll") == FilePrepared::Ready &&
               WriteWholeFile(Narrow(folder) + "three.dll", "new three");
    },
    [](InstallTransaction &t, const std::wstring &folder) {
        return t.WillWriteEntry() && WriteUninstallEntry(folder.c_str(), 1, L"C:\\kept\\plugsetup.exe");
    },
};

// The first `done` steps of an update, then the run gone without a commit
// or a rollback, as a killed run goes.
void KilledUpdate(const std::string &qtvn, size_t done, RunLog &log)
{
    InstallTransaction transaction(Widen(qtvn), log);
    for (size_t i = 0; i < done; ++i)
        ASSERT_TRUE(kUpdateSteps[i](transaction, Widen(qtvn + "tv\\")));
}

// The folders a recovery keeps previous files in.
std::vector<std::string> KeptFolders(const std::string &qtvn)
{
    std::vector<std::string> folders;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((qtvn + "kept-*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return folders;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            folders.push_back(qtvn + found.cFileName + "\\");
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return folders;
}

// The contents of every file kept aside.
std::vector<std::string> KeptContents(const std::string &qtvn)
{
    std::vector<std::string> contents;
    for (const std::string &folder : KeptFolders(qtvn)) {
        for (const std::string &name : FilesIn(folder)) {
            std::string bytes;
            EXPECT_TRUE(ReadWholeFile(folder + name, bytes));
            contents.push_back(bytes);
        }
    }
    return contents;
}

void RemoveKeptFolders(const std::string &qtvn)
{
    for (const std::string &folder : KeptFolders(qtvn))
        RemoveTree(folder);
}

bool Contains(const std::vector<std::string> &texts, const std::string &text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string LogText(const std::string &path)
{
    std::string text;
    ReadWholeFile(path, text);
    return text;
}

// An update killed after each of its steps in turn, every step recorded
// before it was made: the next run's recovery puts the files and the entry
// back. A file held open through the recovery's retries stays new: its
// previous content is kept aside, the recovery ends all the same, and the
// next run finds nothing left to do.
TEST(InstallTransaction, AKillAfterAnyStepIsRecoveredByTheNextRun)
{
    ScratchFolderBelow scratch(TempFolder());
    EntryKeyCleanup entry;
    const std::string qtvn = scratch.path();
    for (size_t done = 0; done <= std::size(kUpdateSteps); ++done) {
        for (bool heldDuringRecovery : {false, true}) {
            SCOPED_TRACE(std::to_string(done) + " steps done" + (heldDuringRecovery ? ", one file held" : ""));
            ASSERT_NO_FATAL_FAILURE(PrepareOlderInstallation(qtvn));
            const TransactionState before = ReadTransactionState(qtvn);
            RunLog log;
            ASSERT_NO_FATAL_FAILURE(KilledUpdate(qtvn, done, log));
            const bool holding = heldDuringRecovery && done >= 2;
            win32::KernelHandle held;
            if (holding)
                held.Reset(CreateFileA((qtvn + "tv\\one.dll").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                                       nullptr));
            Settled settled = RecoverInterruptedRun(Widen(qtvn), log);
            held.Close();
            EXPECT_EQ(GetFileAttributesA((qtvn + "rollback").c_str()), INVALID_FILE_ATTRIBUTES);
            if (holding) {
                EXPECT_EQ(settled, Settled::Incomplete);
                TransactionState now = ReadTransactionState(qtvn);
                EXPECT_EQ(now.files[0], "new one");
                EXPECT_TRUE(Contains(KeptContents(qtvn), "old one"));
                now.files[0] = before.files[0];
                EXPECT_TRUE(now == before);
                EXPECT_EQ(RecoverInterruptedRun(Widen(qtvn), log), Settled::Nothing);
            } else {
                EXPECT_EQ(settled, done == 0 ? Settled::Nothing : Settled::RolledBack);
                EXPECT_TRUE(ReadTransactionState(qtvn) == before);
                EXPECT_TRUE(KeptContents(qtvn).empty());
            }
            RemoveKeptFolders(qtvn);
        }
    }
}

// The journal of a killed update as a power loss or a damaged disk leaves
// it: cut at a byte, one byte changed, garbage in its place or after it.
// The recovery ends and the journal goes; each previous file is back or
// kept aside. A damaged journal is never "as it was"; a cut one only when
// every previous file is back in place (the steps of the records cut off
// were made here, which a power loss never leaves).
TEST(InstallTransaction, ACutOrDamagedJournalNeverLosesThePreviousFiles)
{
    ScratchFolderBelow scratch(TempFolder());
    EntryKeyCleanup entry;
    const std::string qtvn = scratch.path();
    const std::string journal = qtvn + "rollback\\journal";
    std::string whole;
    {
        ASSERT_NO_FATAL_FAILURE(PrepareOlderInstallation(qtvn));
        RunLog log;
        ASSERT_NO_FATAL_FAILURE(KilledUpdate(qtvn, std::size(kUpdateSteps), log));
        ASSERT_TRUE(ReadWholeFile(journal, whole));
        EXPECT_EQ(RecoverInterruptedRun(Widen(qtvn), log), Settled::RolledBack);
    }
    struct Damage {
        std::string name;
        std::function<std::string(const std::string &)> apply;
        bool cut = false;
    };
    std::vector<Damage> damages;
    for (size_t cut = 0; cut < whole.size(); cut += cut < 40 ? 1 : 13)
        damages.push_back(
            {"cut at " + std::to_string(cut), [cut](const std::string &b) { return b.substr(0, cut); }, true});
    for (size_t at = 0; at < whole.size(); at += at < 24 ? 1 : 29) {
        damages.push_back({"byte " + std::to_string(at) + " changed", [at](const std::string &b) {
                               std::string changed = b;
                               changed[at] = char(changed[at] ^ 0x04);
                               return changed;
                           }});
    }
    damages.push_back({"garbage", [](const std::string &b) { return std::string(b.size(), '\x5a'); }});
    damages.push_back({"garbage after it", [](const std::string &b) { return b + "garbage\n"; }});
    damages.push_back({"the old text journal", [](const std::string &) { return std::string("begin\nundone\n"); }});

    const std::string logPath = qtvn + "..\\" + "recovery-" + std::to_string(GetCurrentProcessId()) + ".log";
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.name);
        ASSERT_NO_FATAL_FAILURE(PrepareOlderInstallation(qtvn));
        const TransactionState before = ReadTransactionState(qtvn);
        {
            RunLog log;
            ASSERT_NO_FATAL_FAILURE(KilledUpdate(qtvn, std::size(kUpdateSteps), log));
        }
        ASSERT_TRUE(WriteWholeFile(journal, damage.apply(whole)));
        Settled settled;
        {
            RunLog log;
            ASSERT_TRUE(log.Open(Widen(logPath)));
            settled = RecoverInterruptedRun(Widen(qtvn), log);
        }
        const std::string text = LogText(logPath);
        EXPECT_NE(settled, Settled::Nothing) << text;
        EXPECT_EQ(GetFileAttributesA((qtvn + "rollback").c_str()), INVALID_FILE_ATTRIBUTES) << text;
        const TransactionState now = ReadTransactionState(qtvn);
        const std::vector<std::string> kept = KeptContents(qtvn);
        EXPECT_TRUE(now.files[0] == "old one" || Contains(kept, "old one")) << text;
        EXPECT_TRUE(now.files[1] == "old two" || Contains(kept, "old two")) << text;
        EXPECT_EQ(settled == Settled::RolledBack, text.find("as it was") != std::string::npos) << text;
        if (!damage.cut) {
            EXPECT_EQ(settled, Settled::Incomplete) << text;
        } else if (settled == Settled::RolledBack) {
            EXPECT_EQ(now.files[0], before.files[0]) << text;
            EXPECT_EQ(now.files[1], before.files[1]) << text;
        }
        // Nothing is left to stop the next run.
        RunLog log;
        EXPECT_EQ(RecoverInterruptedRun(Widen(qtvn), log), Settled::Nothing);
        RemoveKeptFolders(qtvn);
    }
    DeleteFileA(logPath.c_str());
}

// A backup lost before the recovery: the rest is put back, the loss is
// named, and the run goes on.
TEST(InstallTransaction, ALostBackupIsNamedAndTheRestPutBack)
{
    ScratchFolderBelow scratch(TempFolder());
    EntryKeyCleanup entry;
    const std::string qtvn = scratch.path();
    ASSERT_NO_FATAL_FAILURE(PrepareOlderInstallation(qtvn));
    {
        RunLog log;
        ASSERT_NO_FATAL_FAILURE(KilledUpdate(qtvn, std::size(kUpdateSteps), log));
    }
    ASSERT_TRUE(DeleteFileA((qtvn + "rollback\\backup-1").c_str()));
    const std::string logPath = qtvn + "recovery.log";
    {
        RunLog log;
        ASSERT_TRUE(log.Open(Widen(logPath)));
        EXPECT_EQ(RecoverInterruptedRun(Widen(qtvn), log), Settled::Incomplete);
    }
    const std::string text = LogText(logPath);
    EXPECT_NE(text.find("backup-1 is missing"), std::string::npos) << text;
    EXPECT_EQ(text.find("as it was"), std::string::npos) << text;
    const TransactionState now = ReadTransactionState(qtvn);
    EXPECT_EQ(now.files[1], "old two");
    EXPECT_EQ(now.files[2], "(none)");
    EXPECT_EQ(now.entryName, std::string("older", 6));
    EXPECT_EQ(GetFileAttributesA((qtvn + "rollback").c_str()), INVALID_FILE_ATTRIBUTES);
}

// A run killed while it copied a file to its backup, or after and before it
// recorded the step: the file was never touched, so the installation is as
// it was and the copy goes. A backup whose file did change stays aside (the
// cut journals above).
TEST(InstallTransaction, ABackupMadeForAStepThatHadNotBegunGoes)
{
    struct Case {
        const char *what;
        // The copy the next step would have recorded, as the writer leaves it.
        const char *name;
        bool whole;
        const char *said;
    };
    const Case cases[] = {
        {"whole, not yet recorded", "backup-2", true, "made for a step that had not begun"},
        {"cut short while copying", "partial-2", false, "a copy cut short before its step began"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolderBelow scratch(TempFolder());
        EntryKeyCleanup entry;
        const std::string qtvn = scratch.path();
        ASSERT_NO_FATAL_FAILURE(PrepareOlderInstallation(qtvn));
        const TransactionState before = ReadTransactionState(qtvn);
        {
            RunLog log;
            ASSERT_NO_FATAL_FAILURE(KilledUpdate(qtvn, 2, log));
        }
        const std::string copy = qtvn + "rollback\\" + c.name;
        if (c.whole)
            ASSERT_TRUE(CopyFileA((qtvn + "tv\\two.dll").c_str(), copy.c_str(), FALSE));
        else
            ASSERT_TRUE(WriteWholeFile(copy, "old"));
        const std::string logPath = qtvn + "..\\" + "unbegun-" + std::to_string(GetCurrentProcessId()) + ".log";
        Settled settled;
        {
            RunLog log;
            ASSERT_TRUE(log.Open(Widen(logPath)));
            settled = RecoverInterruptedRun(Widen(qtvn), log);
        }
        const std::string text = LogText(logPath);
        DeleteFileA(logPath.c_str());
        EXPECT_EQ(settled, Settled::RolledBack) << text;
        EXPECT_NE(text.find("as it was"), std::string::npos) << text;
        EXPECT_NE(text.find(c.said), std::string::npos) << text;
        EXPECT_TRUE(ReadTransactionState(qtvn) == before) << text;
        EXPECT_TRUE(KeptFolders(qtvn).empty()) << text;
        EXPECT_EQ(GetFileAttributesA((qtvn + "rollback").c_str()), INVALID_FILE_ATTRIBUTES) << text;
    }
}

// Records added to a journal by hand: files and folders outside the
// installation, reached directly or climbing out through "..", a backup
// from elsewhere, a foreign library to unregister. None is acted on; each
// is logged.
TEST(InstallTransaction, RecordsNamingOtherPlacesAreNotActedOn)
{
    ScratchFolderBelow scratch(TempFolder());
    EntryKeyCleanup entry;
    const std::string qtvn = scratch.path() + "QTVN\\";
    const std::string outside = scratch.path() + "outside\\";
    ASSERT_TRUE(CreateDirectoryA(qtvn.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((qtvn + "tv").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((qtvn + "rollback").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(outside.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((outside + "empty").c_str(), nullptr));
    ASSERT_TRUE(WriteWholeFile(outside + "victim.txt", "the user's"));
    ASSERT_TRUE(WriteWholeFile(outside + "climbed.txt", "the user's"));
    ASSERT_TRUE(WriteWholeFile(outside + "backup-9", "foreign"));
    ASSERT_TRUE(WriteWholeFile(qtvn + "tv\\player.ocx", "ours"));
    // Were it loaded, the log would name the attempt and its result.
    const std::string library = outside + "evil.dll";
    ASSERT_TRUE(WriteWholeFile(library, "MZ"));

    auto field = [](const std::string &path) { return JournalField(Widen(path)); };
    JournalFile journal;
    ASSERT_TRUE(journal.Create(Widen(qtvn + "rollback\\journal"), {RecordKind::Begin, {}}));
    const std::vector<JournalRecord> records = {
        {RecordKind::Folder, {field(outside + "empty")}},
        {RecordKind::File, {field(outside + "victim.txt"), ""}},
        {RecordKind::File, {field(qtvn + "tv\\..\\..\\outside\\climbed.txt"), ""}},
        {RecordKind::File, {field(qtvn + "tv\\player.ocx"), field(outside + "backup-9")}},
        {RecordKind::Register, {field(library)}},
        {RecordKind::Register, {field(qtvn + "tv\\unknown.dll")}},
    };
    for (const JournalRecord &record : records)
        ASSERT_TRUE(journal.Append(record));
    journal.Close();

    const std::string logPath = scratch.path() + "recovery.log";
    {
        RunLog log;
        ASSERT_TRUE(log.Open(Widen(logPath)));
        EXPECT_EQ(RecoverInterruptedRun(Widen(qtvn), log), Settled::Incomplete);
    }
    const std::string text = LogText(logPath);
    for (const char *name : {"victim.txt", "climbed.txt"}) {
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(outside + name, bytes)) << name;
        EXPECT_EQ(bytes, "the user's");
    }
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(qtvn + "tv\\player.ocx", bytes));
    EXPECT_EQ(bytes, "ours");
    EXPECT_NE(GetFileAttributesA((outside + "empty").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesA((outside + "backup-9").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(text.find("unregistered"), std::string::npos) << text;
    EXPECT_NE(text.find("not a component this run carried"), std::string::npos) << text;
    size_t refused = 0;
    for (size_t at = text.find("outside the installation's places"); at != std::string::npos;
         at = text.find("outside the installation's places", at + 1))
        ++refused;
    EXPECT_EQ(refused, 5u) << text;
    EXPECT_EQ(GetFileAttributesA((qtvn + "rollback").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Values any program of the user can put in the entry: a name with a line
// break and a tab, and a subkey below it. A killed update puts them back
// exactly (the subkey aside: the entry is ours) and nothing else moves.
TEST(InstallTransaction, OddEntryValuesComeBackAndMakeNoRecords)
{
    ScratchFolderBelow scratch(TempFolder());
    EntryKeyCleanup entry;
    const std::string qtvn = scratch.path();
    ASSERT_NO_FATAL_FAILURE(PrepareOlderInstallation(qtvn));
    const std::wstring oddName =
        L"odd\n1 file\t" + Widen(qtvn) + L"tv\\one.dll\t\n" + std::wstring(1, wchar_t(0xD800)) + L"\u64ad";
    const std::string oddData = "value\n2 commit\n";
    HKEY key;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kEntryKey, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, oddName.c_str(), 0, REG_BINARY, reinterpret_cast<const BYTE *>(oddData.data()),
                             DWORD(oddData.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
    const TransactionState before = ReadTransactionState(qtvn);
    {
        RunLog log;
        InstallTransaction transaction(Widen(qtvn), log);
        ASSERT_TRUE(transaction.WillWriteEntry());
        ASSERT_TRUE(WriteUninstallEntry(L"C:\\new\\", 1, L"C:\\kept\\plugsetup.exe"));
        HKEY sub;
        ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, (std::string(kEntryKey) + "\\Added").c_str(), &sub), ERROR_SUCCESS);
        RegCloseKey(sub);
    }
    RunLog log;
    EXPECT_EQ(RecoverInterruptedRun(Widen(qtvn), log), Settled::RolledBack);
    EXPECT_TRUE(ReadTransactionState(qtvn) == before);
    BYTE data[64];
    DWORD size = sizeof data, type = 0;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, Widen(kEntryKey).c_str(), oddName.c_str(), RRF_RT_ANY, &type, data, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD(REG_BINARY));
    EXPECT_EQ(std::string(reinterpret_cast<char *>(data), size), oddData);
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, Widen(kEntryKey).c_str(), L"UninstallString", RRF_RT_ANY, nullptr,
                           nullptr, nullptr),
              ERROR_FILE_NOT_FOUND);
}

}  // namespace

namespace {

// A journal of a killed run holding `records` after its start.
void WriteKilledJournal(const std::string &qtvn, const std::vector<JournalRecord> &records)
{
    JournalFile journal;
    ASSERT_TRUE(journal.Create(Widen(qtvn + "rollback\\journal"), {RecordKind::Begin, {}}));
    for (const JournalRecord &record : records)
        ASSERT_TRUE(journal.Append(record));
    journal.Close();
}

std::string Field(const std::string &path)
{
    return JournalField(Widen(path));
}

}  // namespace

// Backups named by records written by hand, each a path no run writes: shorter
// than the rollback folder, another folder's file, the rollback folder itself,
// a bare "backup-", a relative name. Each record is refused and logged, the
// rest of the recovery runs, and the next run has nothing left to do.
TEST(InstallTransaction, BackupPathsNoRunWritesAreRefusedAndTheRecoveryEnds)
{
    ScratchFolderBelow scratch(TempFolder());
    EntryKeyCleanup entry;
    const std::string qtvn = scratch.path();
    const char *const backups[] = {"C:\\b", "C:\\windows\\win.ini", "rollback", "rollback\\", "rollback\\backup-",
                                   "b"};
    const std::string logPath = scratch.path() + "..\\forged-" + std::to_string(GetCurrentProcessId()) + ".log";
    for (const char *backup : backups) {
        SCOPED_TRACE(backup);
        ASSERT_NO_FATAL_FAILURE(PrepareOlderInstallation(qtvn));
        const TransactionState before = ReadTransactionState(qtvn);
        const std::string path = std::string(backup).compare(0, 8, "rollback") == 0 ? qtvn + backup : backup;
        ASSERT_TRUE(CreateDirectoryA((qtvn + "rollback").c_str(), nullptr));
        ASSERT_NO_FATAL_FAILURE(WriteKilledJournal(qtvn, {{RecordKind::File, {Field(qtvn + "tv\\one.dll"), Field(path)}}}));
        Settled settled;
        {
            RunLog log;
            ASSERT_TRUE(log.Open(Widen(logPath)));
            settled = RecoverInterruptedRun(Widen(qtvn), log);
        }
        const std::string text = LogText(logPath);
        EXPECT_EQ(settled, Settled::Incomplete) << text;
        EXPECT_NE(text.find("the verified record 2 names"), std::string::npos) << text;
        EXPECT_NE(text.find("recovery: ended"), std::string::npos) << text;
        EXPECT_TRUE(ReadTransactionState(qtvn) == before) << text;
        RunLog again;
        EXPECT_EQ(RecoverInterruptedRun(Widen(qtvn), again), Settled::Nothing);
    }
    DeleteFileA(logPath.c_str());
}

// A rollback folder that is a link to another folder holding what a
// journal's run leaves there: neither the recovery nor a new transaction
// reads, writes, moves or deletes anything in it.
TEST(InstallTransaction, ALinkedRollbackFolderIsNeverActedThrough)
{
    ScratchFolderBelow scratch(TempFolder());
    EntryKeyCleanup entry;
    const std::string qtvn = scratch.path() + "QTVN\\";
    const std::string other = scratch.path() + "other\\";
    ASSERT_TRUE(CreateDirectoryA(qtvn.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((qtvn + "tv").c_str(), nullptr));
    ASSERT_TRUE(WriteWholeFile(qtvn + "tv\\one.dll", "ours"));
    ASSERT_TRUE(CreateDirectoryA(other.c_str(), nullptr));
    if (!MakeFolderLink(qtvn + "rollback", other.substr(0, other.size() - 1)))
        GTEST_SKIP() << "no way to make a folder link here";
    ASSERT_NO_FATAL_FAILURE(WriteKilledJournal(qtvn, {{RecordKind::File, {Field(qtvn + "tv\\one.dll"), Field(qtvn + "rollback\\backup-1")}}}));
    for (const char *name : {"backup-1", "discard-1", "partial-1"})
        ASSERT_TRUE(WriteWholeFile(other + name, std::string("the other folder's ") + name));
    const std::vector<std::string> content = FolderContent(other);

    const std::string logPath = scratch.path() + "linked.log";
    {
        RunLog log;
        ASSERT_TRUE(log.Open(Widen(logPath)));
        EXPECT_EQ(RecoverInterruptedRun(Widen(qtvn), log), Settled::Incomplete);
        InstallTransaction transaction(Widen(qtvn), log);
        const bool recorded = transaction.MakeFolder(Widen(qtvn + "tv\\")) &&
                              transaction.WillWriteFile(Widen(qtvn + "tv\\one.dll")) == FilePrepared::Ready;
        // Where the link went as a link, the run records in a real folder.
        EXPECT_EQ(recorded, !IsLink(qtvn + "rollback"));
        transaction.RollBack();
    }
    const std::string text = LogText(logPath);
    EXPECT_EQ(FolderContent(other), content) << text;
    EXPECT_NE(text.find(qtvn + "rollback\\ is"), std::string::npos) << text;
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(qtvn + "tv\\one.dll", bytes));
    EXPECT_EQ(bytes, "ours");
    if (IsLink(qtvn + "rollback")) {
        EXPECT_TRUE(RemoveUnixLink(qtvn + "rollback"));
    }
}

// Files of "tv" that lead to a file outside: a Unix link (Wine shows it as a
// plain file resolving elsewhere) and a second name of a read-only file. The
// recovery removes new files and puts previous ones back, an install writes
// over them: the files outside keep their bytes and attributes throughout.
TEST(InstallTransaction, LinksInTheInstallFolderNeverReachOutside)
{
    ScratchFolderBelow scratch(TempFolder());
    EntryKeyCleanup entry;
    const std::string qtvn = scratch.path() + "QTVN\\";
    const std::string tv = qtvn + "tv\\";
    ASSERT_TRUE(CreateDirectoryA(qtvn.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(tv.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((qtvn + "rollback").c_str(), nullptr));
    const OutsideFile linked = MakeOutsideFile(scratch.path() + "linked.txt", false);
    const OutsideFile named = MakeOutsideFile(scratch.path() + "named.txt", true);
    const bool unixLink = MakeUnixFileLink(tv + "x.dll", linked.path);
    ASSERT_TRUE(CreateHardLinkA((tv + "hard.dll").c_str(), named.path.c_str(), nullptr));
    ASSERT_TRUE(WriteWholeFile(qtvn + "rollback\\backup-1", "previous"));
    ASSERT_NO_FATAL_FAILURE(WriteKilledJournal(qtvn, {
                                                         {RecordKind::File, {Field(tv + "x.dll"), ""}},
                                                         {RecordKind::File, {Field(tv + "hard.dll"), Field(qtvn + "rollback\\backup-1")}},
                                                     }));
    const std::string logPath = scratch.path() + "links.log";
    {
        RunLog log;
        ASSERT_TRUE(log.Open(Widen(logPath)));
        RecoverInterruptedRun(Widen(qtvn), log);
    }
    std::string text = LogText(logPath);
    linked.ExpectUntouched();
    named.ExpectUntouched();
    // A read-only second name cannot go without the file's attribute
    // changing: the previous file is kept aside instead, never lost.
    std::string bytes;
    ReadWholeFile(tv + "hard.dll", bytes);
    EXPECT_TRUE(bytes == "previous" || Contains(KeptContents(qtvn), "previous")) << text;
    if (unixLink) {
        EXPECT_NE(text.find("left " + tv + "x.dll"), std::string::npos) << text;
    }

    // An install over them: a link that cannot go stops the step, one that
    // can goes before anything is written.
    ASSERT_TRUE(CreateHardLinkA((tv + "again.dll").c_str(), named.path.c_str(), nullptr));
    {
        RunLog log;
        ASSERT_TRUE(log.Open(Widen(logPath)));
        InstallTransaction transaction(Widen(qtvn), log);
        EXPECT_EQ(transaction.WillWriteFile(Widen(tv + "again.dll")), FilePrepared::Failed);
        if (unixLink) {
            EXPECT_EQ(transaction.WillWriteFile(Widen(tv + "x.dll")), FilePrepared::Failed);
        }
        transaction.RollBack();
    }
    text = LogText(logPath);
    linked.ExpectUntouched();
    named.ExpectUntouched();
    if (unixLink) {
        EXPECT_TRUE(RemoveUnixLink(tv + "x.dll"));
    }
}
