#include "install_transaction.h"

#include "component_registration.h"
#include "system_handles.h"
#include "uninstall_entry.h"

#include <strsafe.h>

#include <cstdio>
#include <string>
#include <vector>

// The journal is UTF-16 text, one step a line ending in '\n', fields split
// by tabs (no path holds one). A line counts only once its '\n' is on the
// disk, and each line is flushed before the step it announces, so a kill at
// any point leaves a journal whose last complete line is no later than
// what really happened. The steps:
//   begin                        the journal exists
//   folder <path>                about to create this folder
//   file <target> <backup>       about to write target; backup holds its
//                                previous content, or is empty for none
//   register <path>              about to (un)register the component at path
//   value <name> <type> <hex>    a value of the entry as it was before
//   entry <0|1>                  about to write the entry; 1: there was one
//   commit                       the run succeeded: only clean up
//   undone                       everything is restored: only clean up
namespace {

constexpr wchar_t kJournalName[] = L"journal";
constexpr wchar_t kRollbackFolderName[] = L"rollback\\";

using Fields = std::vector<std::wstring>;

bool Exists(const std::wstring &path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool SameText(const std::wstring &a, const std::wstring &b)
{
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

std::wstring ErrorText(DWORD error)
{
    return L" (error " + std::to_wstring(error) + L")";
}

Fields Split(const std::wstring &line)
{
    Fields fields;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find(L'\t', start);
        fields.push_back(line.substr(start, tab == std::wstring::npos ? std::wstring::npos : tab - start));
        if (tab == std::wstring::npos)
            return fields;
        start = tab + 1;
    }
}

// The complete lines of the journal; a last line cut short by a kill is not one.
bool ReadJournal(const std::wstring &path, std::vector<Fields> &lines)
{
    win32::KernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return false;
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > 64 * 1024 * 1024)
        return false;
    std::wstring text(size_t(size.QuadPart) / sizeof(wchar_t), L'\0');
    DWORD bytes = DWORD(text.size() * sizeof(wchar_t));
    DWORD read = 0;
    if (bytes > 0 && (!ReadFile(file.get(), &text[0], bytes, &read, nullptr) || read != bytes))
        return false;
    size_t start = 0;
    for (size_t end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1)
        lines.push_back(Split(text.substr(start, end - start)));
    return !lines.empty() && lines.front().size() == 1 && lines.front()[0] == L"begin";
}

std::wstring Hex(const std::vector<BYTE> &bytes)
{
    static const wchar_t digits[] = L"0123456789abcdef";
    std::wstring text;
    for (BYTE b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

bool Unhex(const std::wstring &text, std::vector<BYTE> &bytes)
{
    if (text.size() % 2 != 0)
        return false;
    auto digit = [](wchar_t c) { return c >= L'0' && c <= L'9' ? c - L'0' : c >= L'a' && c <= L'f' ? c - L'a' + 10 : -1; };
    for (size_t i = 0; i < text.size(); i += 2) {
        int high = digit(text[i]), low = digit(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(BYTE(high * 16 + low));
    }
    return true;
}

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
        if (!ReadFile(first.get(), one.data(), DWORD(one.size()), &readOne, nullptr) ||
            !ReadFile(second.get(), two.data(), DWORD(two.size()), &readTwo, nullptr) || readOne != readTwo)
            return false;
        if (readOne == 0)
            return true;
        if (std::char_traits<char>::compare(one.data(), two.data(), readOne) != 0)
            return false;
    }
}

// Makes the copy reach the disk before the journal names it.
bool FlushFile(const std::wstring &path)
{
    win32::OutputFile file;
    return file.Open(path.c_str(), OPEN_EXISTING) && file.Flush();
}

// Every file the rollback folder holds goes, then the folder itself; its
// content is only ever ours (the journal and the backups).
bool ClearRollbackFolder(const std::wstring &folder)
{
    WIN32_FIND_DATAW entry;
    {
        win32::FindHandle find(FindFirstFileW((folder + L"*").c_str(), &entry));
        if (find.valid()) {
            do {
                if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
                    std::wstring path = folder + entry.cFileName;
                    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                    DeleteFileW(path.c_str());
                }
            } while (FindNextFileW(find.get(), &entry));
        }
    }
    return RemoveDirectoryW(folder.c_str()) || !Exists(folder);
}

bool AppendTo(win32::OutputFile &journal, const std::wstring &line)
{
    std::wstring text = line + L'\n';
    return journal.Write(text.data(), DWORD(text.size() * sizeof(wchar_t))) && journal.Flush();
}

struct PreviousValue {
    std::wstring name;
    DWORD type;
    std::vector<BYTE> data;
};

bool ReadEntryValues(std::vector<PreviousValue> &values, bool &existed)
{
    win32::RegistryKeyOwner key;
    LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, kUninstallEntryKey, 0, KEY_READ, key.out());
    existed = opened == ERROR_SUCCESS;
    if (!existed)
        return opened == ERROR_FILE_NOT_FOUND;
    for (DWORD index = 0;; ++index) {
        wchar_t name[16384];
        DWORD nameLength = ARRAYSIZE(name);
        DWORD type = 0, size = 0;
        LONG status = RegEnumValueW(key.get(), index, name, &nameLength, nullptr, &type, nullptr, &size);
        if (status == ERROR_NO_MORE_ITEMS)
            return true;
        if (status != ERROR_SUCCESS)
            return false;
        PreviousValue value = {std::wstring(name, nameLength), type, std::vector<BYTE>(size)};
        if (RegQueryValueExW(key.get(), value.name.c_str(), nullptr, nullptr, value.data.data(), &size) !=
            ERROR_SUCCESS)
            return false;
        value.data.resize(size);
        values.push_back(std::move(value));
    }
}

bool RestoreEntry(const std::vector<PreviousValue> &values, bool existed)
{
    LONG deleted = RegDeleteKeyW(HKEY_CURRENT_USER, kUninstallEntryKey);
    if (deleted != ERROR_SUCCESS && deleted != ERROR_FILE_NOT_FOUND)
        return false;
    if (!existed)
        return true;
    win32::RegistryKeyOwner key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kUninstallEntryKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                        nullptr, key.out(), nullptr) != ERROR_SUCCESS)
        return false;
    for (const PreviousValue &value : values) {
        if (RegSetValueExW(key.get(), value.name.c_str(), 0, value.type, value.data.data(),
                           DWORD(value.data.size())) != ERROR_SUCCESS)
            return false;
    }
    return true;
}

// The rollback of one journal, in the reverse of the run's order: the new
// components unregistered while their files are still there, the files
// put back, the previous components registered again, the entry put back,
// the folders the run made removed. Each step can run again after a kill.
class JournalRestore {
public:
    JournalRestore(const std::vector<Fields> &lines, RunLog &log) : lines_(lines), log_(log) {}

    bool Run()
    {
        bool complete = true;
        for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
            if (Is(*line, L"register", 2)) {
                HRESULT result = RegisterComponent(nullptr, (*line)[1].c_str(), TRUE);
                log_.Line(L"rollback: unregistered " + (*line)[1] + L": " + HResultText(result));
            }
        }
        for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
            if (Is(*line, L"file", 3))
                complete = RestoreFile((*line)[1], (*line)[2]) && complete;
        }
        std::vector<std::wstring> registeredAgain;
        for (const Fields &line : lines_) {
            if (Is(line, L"register", 2) && HadPreviousFile(line[1]) && !Contains(registeredAgain, line[1])) {
                registeredAgain.push_back(line[1]);
                HRESULT result = RegisterComponent(nullptr, line[1].c_str(), FALSE);
                log_.Line(L"rollback: registered the previous " + line[1] + L" again: " + HResultText(result));
            }
        }
        complete = RestoreEntryFromJournal() && complete;
        return complete;
    }

    // The folders the run made, deepest first; one that holds anything
    // not of this run stays.
    void RemoveFolders() const
    {
        for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
            if (Is(*line, L"folder", 2) && RemoveDirectoryW((*line)[1].c_str()))
                log_.Line(L"rollback: removed the folder " + (*line)[1]);
        }
    }

    static bool Is(const Fields &line, const wchar_t *kind, size_t count)
    {
        return line.size() == count && line[0] == kind;
    }

private:
    static bool Contains(const std::vector<std::wstring> &paths, const std::wstring &path)
    {
        for (const std::wstring &p : paths) {
            if (SameText(p, path))
                return true;
        }
        return false;
    }

    bool HadPreviousFile(const std::wstring &path) const
    {
        for (const Fields &line : lines_) {
            if (Is(line, L"file", 3) && SameText(line[1], path) && !line[2].empty())
                return true;
        }
        return false;
    }

    bool RestoreFile(const std::wstring &target, const std::wstring &backup)
    {
        if (backup.empty()) {
            SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (DeleteFileW(target.c_str()) || !Exists(target)) {
                log_.Line(L"rollback: removed " + target);
                return true;
            }
            log_.Line(L"rollback: could not remove " + target + ErrorText(GetLastError()));
            return false;
        }
        // A file that the run never managed to replace is already as it was.
        if (CopyFileW(backup.c_str(), target.c_str(), FALSE) || SameContent(backup, target)) {
            log_.Line(L"rollback: restored " + target);
            return true;
        }
        log_.Line(L"rollback: could not restore " + target + ErrorText(GetLastError()));
        return false;
    }

    bool RestoreEntryFromJournal()
    {
        std::vector<PreviousValue> values;
        for (const Fields &line : lines_) {
            if (Is(line, L"value", 4)) {
                PreviousValue value = {line[1], DWORD(std::wcstoul(line[2].c_str(), nullptr, 10)), {}};
                if (!Unhex(line[3], value.data))
                    return false;
                values.push_back(std::move(value));
            } else if (Is(line, L"entry", 2)) {
                bool existed = line[1] == L"1";
                bool restored = RestoreEntry(values, existed);
                log_.Line(std::wstring(restored ? L"rollback: " : L"rollback: could not put back ") +
                          (existed ? L"the previous uninstall entry" : L"no uninstall entry"));
                return restored;
            }
        }
        return true;
    }

    const std::vector<Fields> &lines_;
    RunLog &log_;
};

std::wstring RollbackFolderOf(const std::wstring &qtvnFolder)
{
    return qtvnFolder + kRollbackFolderName;
}

// The rollback folder and, once it is gone, the folders the run made.
void FinishCleanUp(const JournalRestore &restore, const std::wstring &rollbackFolder, bool undone)
{
    ClearRollbackFolder(rollbackFolder);
    if (undone)
        restore.RemoveFolders();
}

// Rolls back or cleans up after the journal in `rollbackFolder`.
bool Settle(const std::wstring &rollbackFolder, const std::vector<Fields> &lines, RunLog &log)
{
    JournalRestore restore(lines, log);
    const Fields &last = lines.back();
    if (JournalRestore::Is(last, L"commit", 1) || JournalRestore::Is(last, L"undone", 1)) {
        FinishCleanUp(restore, rollbackFolder, last[0] == L"undone");
        return true;
    }
    if (!restore.Run()) {
        log.Line(L"rollback incomplete: the journal stays in " + rollbackFolder + L" for the next run");
        return false;
    }
    // The folders beside the journal's own go while the journal still
    // names them; the one holding it once it is gone.
    restore.RemoveFolders();
    win32::OutputFile journal;
    if (!journal.Open((rollbackFolder + kJournalName).c_str(), OPEN_EXISTING, 0, FILE_APPEND_DATA) ||
        !AppendTo(journal, L"undone")) {
        log.Line(L"rollback done, but the journal could not be closed" + ErrorText(GetLastError()));
        return false;
    }
    journal.Close();
    FinishCleanUp(restore, rollbackFolder, true);
    log.Line(L"rollback complete: the previous installation is as it was");
    return true;
}

}  // namespace

InstallTransaction::InstallTransaction(std::wstring qtvnFolder, RunLog &log)
    : qtvnFolder_(std::move(qtvnFolder)), rollbackFolder_(RollbackFolderOf(qtvnFolder_)), log_(log)
{
}

InstallTransaction::~InstallTransaction() = default;

bool InstallTransaction::Start()
{
    if (open())
        return true;
    if (qtvnFolder_.empty()) {
        log_.Line(L"error: the installation's folder does not fit a path");
        return false;
    }
    bool madeQtvn = !Exists(qtvnFolder_) && CreateDirectoryW(qtvnFolder_.c_str(), nullptr);
    if (!CreateDirectoryW(rollbackFolder_.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        log_.Line(L"error: the rollback folder " + rollbackFolder_ + L" cannot be made" + ErrorText(GetLastError()));
        if (madeQtvn)
            RemoveDirectoryW(qtvnFolder_.c_str());
        return false;
    }
    // One write: a kill cannot fall between the start and the folder it made.
    bool started = journal_.Open((rollbackFolder_ + kJournalName).c_str(), CREATE_ALWAYS, FILE_SHARE_READ) &&
                   Append(madeQtvn ? L"begin\nfolder\t" + qtvnFolder_ : std::wstring(L"begin"));
    if (!started) {
        log_.Line(L"error: the journal cannot be written in " + rollbackFolder_ + ErrorText(GetLastError()));
        journal_.Close();
        ClearRollbackFolder(rollbackFolder_);
        if (madeQtvn)
            RemoveDirectoryW(qtvnFolder_.c_str());
        return false;
    }
    return true;
}

bool InstallTransaction::Append(const std::wstring &line)
{
    if (AppendTo(journal_, line))
        return true;
    log_.Line(L"error: the journal could not be written" + ErrorText(GetLastError()));
    return false;
}

bool InstallTransaction::MakeFolder(const std::wstring &folder)
{
    if (!Start())
        return false;
    // Each backslash after the first character closes one level.
    for (size_t end = folder.find(L'\\', 1); end != std::wstring::npos; end = folder.find(L'\\', end + 1)) {
        std::wstring level = folder.substr(0, end);
        if (Exists(level))
            continue;
        if (!Append(L"folder\t" + level))
            return false;
        if (!CreateDirectoryW(level.c_str(), nullptr)) {
            log_.Line(L"error: the folder " + level + L" cannot be made" + ErrorText(GetLastError()));
            return false;
        }
    }
    return true;
}

FilePrepared InstallTransaction::WillWriteFile(const std::wstring &target)
{
    if (!Start())
        return FilePrepared::Failed;
    if (!Exists(target))
        return Append(L"file\t" + target + L"\t") ? FilePrepared::Ready : FilePrepared::Failed;
    std::wstring backup = rollbackFolder_ + L"backup-" + std::to_wstring(++backups_);
    if (!CopyFileW(target.c_str(), backup.c_str(), FALSE) || !FlushFile(backup)) {
        DWORD error = GetLastError();
        DeleteFileW(backup.c_str());
        log_.Line(L"could not keep the previous " + target + ErrorText(error));
        SetLastError(error);
        // A file held open by another program cannot be replaced either.
        return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ? FilePrepared::InUse
                                                                                 : FilePrepared::Failed;
    }
    return Append(L"file\t" + target + L"\t" + backup) ? FilePrepared::Ready : FilePrepared::Failed;
}

bool InstallTransaction::WillRegister(const std::wstring &path)
{
    return Start() && Append(L"register\t" + path);
}

bool InstallTransaction::WillWriteEntry()
{
    if (!Start())
        return false;
    std::vector<PreviousValue> values;
    bool existed = false;
    if (!ReadEntryValues(values, existed)) {
        log_.Line(L"error: the previous uninstall entry cannot be read");
        return false;
    }
    for (const PreviousValue &value : values) {
        if (!Append(L"value\t" + value.name + L"\t" + std::to_wstring(value.type) + L"\t" + Hex(value.data)))
            return false;
    }
    return Append(existed ? L"entry\t1" : L"entry\t0");
}

bool InstallTransaction::Commit()
{
    if (!open())
        return true;
    if (!Append(L"commit")) {
        RollBack();
        return false;
    }
    journal_.Close();
    ClearRollbackFolder(rollbackFolder_);
    return true;
}

bool InstallTransaction::RollBack()
{
    if (!open())
        return true;
    journal_.Close();
    log_.Line(L"rolling back this run");
    std::vector<Fields> lines;
    if (!ReadJournal(rollbackFolder_ + kJournalName, lines)) {
        log_.Line(L"error: the journal cannot be read back" + ErrorText(GetLastError()));
        return false;
    }
    return Settle(rollbackFolder_, lines, log_);
}

bool RecoverInterruptedRun(const std::wstring &qtvnFolder, RunLog &log)
{
    std::wstring rollbackFolder = RollbackFolderOf(qtvnFolder);
    if (!Exists(rollbackFolder))
        return true;
    std::vector<Fields> lines;
    if (!ReadJournal(rollbackFolder + kJournalName, lines)) {
        // Killed before its first line reached the disk: nothing was changed.
        log.Line(L"recovery: an interrupted run had changed nothing; its folder " + rollbackFolder + L" is removed");
        ClearRollbackFolder(rollbackFolder);
        RemoveDirectoryW(qtvnFolder.c_str());
        return true;
    }
    log.Line(L"recovery: finishing the rollback of an interrupted run from " + rollbackFolder);
    bool settled = Settle(rollbackFolder, lines, log);
    log.Line(settled ? L"recovery: done" : L"recovery: incomplete");
    return settled;
}
