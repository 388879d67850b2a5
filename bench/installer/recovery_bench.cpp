// How the recovery's time grows with the journal: a killed run's journal of
// N new files and N registrations of them, settled in a scratch folder, for
// N = 10000 and 40000 (or the counts given). Prints each length's time and
// each time against the first; a recovery linear in its records stays
// within about four times the first at four times its length.
//   recovery_bench [count...]
#include "journal_file.h"
#include "journal_format.h"
#include "journal_replay.h"
#include "run_log.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace plugsetup;

namespace {

// A QTVN folder of its own below the temporary folder; empty when none.
std::wstring MakeScratchFolder()
{
    wchar_t temp[MAX_PATH];
    DWORD length = GetTempPathW(MAX_PATH, temp);
    if (length == 0 || length >= MAX_PATH)
        return L"";
    std::wstring folder = std::wstring(temp) + L"recovery-bench-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    if (!CreateDirectoryW(folder.c_str(), nullptr) || !CreateDirectoryW((folder + L"tv").c_str(), nullptr) ||
        !CreateDirectoryW((folder + L"rollback").c_str(), nullptr))
        return L"";
    return folder;
}

// The journal a run killed while registering leaves, written in one piece:
// the files were never copied, so each is gone already.
bool WriteJournal(const std::wstring &qtvn, int count)
{
    std::string bytes = JournalHeader();
    uint32_t sequence = 1;
    std::vector<JournalRecord> records = {{RecordKind::Begin, {}}};
    for (int i = 0; i < count; ++i)
        records.push_back({RecordKind::File, {JournalField(qtvn + L"tv\\file-" + std::to_wstring(i) + L".dll"), ""}});
    for (int i = 0; i < count; ++i)
        records.push_back({RecordKind::Register, {JournalField(qtvn + L"tv\\file-" + std::to_wstring(i) + L".dll")}});
    for (const JournalRecord &record : records) {
        std::string line;
        if (!EncodeRecord(sequence++, record, line))
            return false;
        bytes += line;
    }
    HANDLE file = CreateFileW((qtvn + L"rollback\\journal").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool whole = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size();
    return CloseHandle(file) && whole;
}

}  // namespace

int wmain(int argc, wchar_t **argv)
{
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(_wtoi(argv[i]));
    if (counts.empty())
        counts = {10000, 40000};
    const std::wstring qtvn = MakeScratchFolder();
    if (qtvn.empty()) {
        std::fprintf(stderr, "recovery_bench: no scratch folder (error %lu)\n", GetLastError());
        return 1;
    }
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    double first = 0;
    int status = 0;
    std::printf("%10s %10s %10s %8s\n", "files", "records", "seconds", "ratio");
    for (int count : counts) {
        if (count <= 0 || !WriteJournal(qtvn, count)) {
            std::fprintf(stderr, "recovery_bench: the journal of %d files could not be written\n", count);
            status = 1;
            break;
        }
        RunLog log;
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        Settled settled = RecoverInterruptedRun(qtvn, log);
        QueryPerformanceCounter(&end);
        double seconds = double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
        if (first == 0)
            first = seconds;
        std::printf("%10d %10d %10.2f %8.2f%s\n", count, 2 * count + 1, seconds, seconds / first,
                    settled == Settled::RolledBack ? "" : "  (not rolled back)");
        // A rolled-back first install takes its folders with it.
        for (const wchar_t *folder : {L"", L"tv", L"rollback"})
            CreateDirectoryW((qtvn + folder).c_str(), nullptr);
    }
    RemoveDirectoryW((qtvn + L"rollback").c_str());
    RemoveDirectoryW((qtvn + L"tv").c_str());
    RemoveDirectoryW(qtvn.c_str());
    return status;
}
