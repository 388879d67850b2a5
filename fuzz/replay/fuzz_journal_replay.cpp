// The recovery of a killed run on arbitrary journal bytes, in a QTVN folder
// of its own: each input is settled twice, once as it is and once with the
// paths of the QTVN folder its seeds came from moved into the scratch one, so
// that its records name our places and reach the steps and the replay. No
// exception may escape, a file beside the QTVN folder keeps its bytes, and
// the recovery leaves nothing for the next run. Any failure ends the run as
// a crash.
//   fuzz_journal_replay <corpus folder or file>...
#include "journal_file.h"
#include "journal_format.h"
#include "journal_replay.h"
#include "run_log.h"
#include "entry_snapshot.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

using namespace plugsetup;

namespace {

// Where the seeds' runs had their installation.
constexpr wchar_t kSeedQtvn[] = L"C:\\users\\root\\AppData\\Roaming\\QTVN\\";
constexpr char kSentinelBytes[] = "the user's own file";

void Require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_journal_replay: %s\n", what);
        std::abort();
    }
}

// The folder every input is settled in, made once.
const std::wstring &Scratch()
{
    static const std::wstring folder = [] {
        wchar_t temp[MAX_PATH];
        DWORD length = GetTempPathW(MAX_PATH, temp);
        Require(length > 0 && length < MAX_PATH, "no temporary folder");
        std::wstring made = std::wstring(temp) + L"journal-replay-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
        CreateDirectoryW(made.c_str(), nullptr);
        return made;
    }();
    return folder;
}

bool WriteBytes(const std::wstring &path, const std::string &bytes)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool whole = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size();
    return CloseHandle(file) && whole;
}

// The records with every field that starts with the seeds' QTVN folder
// moved below `qtvn`, written again; empty when none moved.
std::string MovedIntoScratch(const std::string &bytes, const std::wstring &qtvn)
{
    const std::wstring seed = kSeedQtvn;
    ParsedJournal parsed = ParseJournal(bytes);
    std::string moved = JournalHeader();
    bool any = false;
    uint32_t sequence = 1;
    for (JournalRecord record : parsed.records) {
        for (std::string &field : record.fields) {
            std::wstring text;
            if (WideFromJournalField(field, text) && text.size() >= seed.size() &&
                CompareStringOrdinal(text.c_str(), int(seed.size()), seed.c_str(), int(seed.size()), TRUE) ==
                    CSTR_EQUAL) {
                field = JournalField(qtvn + text.substr(seed.size()));
                any = true;
            }
        }
        std::string line;
        Require(EncodeRecord(sequence++, record, line), "a record read back does not encode");
        moved += line;
    }
    return any ? moved : std::string();
}

void Settle(const std::wstring &scratch, const std::string &journal)
{
    const std::wstring qtvn = scratch + L"QTVN\\";
    const std::wstring sentinel = scratch + L"beside.txt";
    Require(WriteBytes(sentinel, kSentinelBytes), "the file beside cannot be written");
    CreateDirectoryW(qtvn.c_str(), nullptr);
    CreateDirectoryW((qtvn + L"rollback").c_str(), nullptr);
    Require(WriteBytes(qtvn + L"rollback\\journal", journal), "the journal cannot be written");
    RunLog log;
    try {
        RecoverInterruptedRun(qtvn, log);
        Require(RecoverInterruptedRun(qtvn, log) == Settled::Nothing, "the recovery left something to settle");
    } catch (const std::exception &error) {
        std::fprintf(stderr, "fuzz_journal_replay: %s\n", error.what());
        Require(false, "an exception escaped the recovery");
    }
    std::string bytes(sizeof kSentinelBytes, '\0');
    HANDLE file = CreateFileW(sentinel.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD read = 0;
    Require(file != INVALID_HANDLE_VALUE && ReadFile(file, &bytes[0], DWORD(bytes.size()), &read, nullptr) &&
                read == sizeof kSentinelBytes - 1 && bytes.compare(0, read, kSentinelBytes) == 0,
            "the file beside the QTVN folder changed");
    CloseHandle(file);
    // What a rolled-back update leaves kept aside goes with the input.
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((qtvn + L"kept-*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring kept = qtvn + found.cFileName + L"\\";
            WIN32_FIND_DATAW inner;
            HANDLE files = FindFirstFileW((kept + L"*").c_str(), &inner);
            if (files != INVALID_HANDLE_VALUE) {
                do
                    DeleteFileW((kept + inner.cFileName).c_str());
                while (FindNextFileW(files, &inner));
                FindClose(files);
            }
            RemoveDirectoryW(kept.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW((qtvn + L"tv").c_str());
    RemoveDirectoryW((qtvn + L"setup").c_str());
    RemoveDirectoryW(qtvn.c_str());
}

std::vector<std::wstring> Inputs(const std::wstring &path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    Require(attributes != INVALID_FILE_ATTRIBUTES, "no such corpus");
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return {path};
    std::vector<std::wstring> inputs;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
    Require(search != INVALID_HANDLE_VALUE, "the corpus cannot be listed");
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            inputs.push_back(path + L"\\" + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return inputs;
}

// A Unix path given by CTest, reached through Wine's drive Z:.
std::wstring WindowsPath(std::wstring path)
{
    if (path.empty() || path[0] != L'/')
        return path;
    for (wchar_t &c : path) {
        if (c == L'/')
            c = L'\\';
    }
    return L"Z:" + path;
}

std::string ReadBytes(const std::wstring &path)
{
    std::string bytes;
    Require(ReadJournalBytes(path, bytes), "an input cannot be read");
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::wstring &scratch = Scratch();
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    Settle(scratch, bytes);
    std::string moved = MovedIntoScratch(bytes, scratch + L"QTVN\\");
    if (!moved.empty())
        Settle(scratch, moved);
    return 0;
}

int wmain(int argc, wchar_t **argv)
{
    // The replay puts back the entry a journal names: the machine's own
    // entry is kept out of its way and comes back afterwards.
    EntrySnapshot entry;
    Require(ReadUninstallEntry(entry) == ERROR_SUCCESS, "the uninstall entry cannot be read");
    size_t count = 0;
    for (int i = 1; i < argc; ++i) {
        for (const std::wstring &input : Inputs(WindowsPath(argv[i]))) {
            const std::string bytes = ReadBytes(input);
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
            ++count;
        }
    }
    Require(PutBackUninstallEntry(entry) == ERROR_SUCCESS, "the uninstall entry cannot be put back");
    DeleteFileW((Scratch() + L"beside.txt").c_str());
    RemoveDirectoryW(Scratch().c_str());
    std::printf("fuzz_journal_replay: %zu inputs settled\n", count);
    return count > 0 ? 0 : 1;
}
