// The run's default log name: one file per run, never another run's; a log
// that meets a full disk.
#include "import_patch.h"
#include "run_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace plugsetup;

namespace {

namespace fs = std::filesystem;

struct LogFolder {
    fs::path path;

    LogFolder()
    {
        path = fs::temp_directory_path() /
               ("run-log-test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount()));
        fs::create_directory(path);
    }
    ~LogFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::wstring Prefix() const { return path.wstring() + L"\\"; }
};

std::string Contents(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

SYSTEMTIME Moment()
{
    SYSTEMTIME time = {};
    time.wYear = 2024;
    time.wMonth = 3;
    time.wDay = 5;
    time.wHour = 7;
    time.wMinute = 8;
    time.wSecond = 9;
    return time;
}

// Another run's log of the same second keeps its name and its lines; each
// later run of that second takes the next free number and keeps it open.
TEST(DefaultLog, EachRunOfTheSameSecondGetsAFileOfItsOwn)
{
    LogFolder folder;
    const std::wstring stem = folder.Prefix() + L"plugsetup-20240305-070809";
    RunLog first;
    ASSERT_TRUE(OpenNumberedLog(first, folder.Prefix(), Moment()));
    EXPECT_EQ(first.path(), stem + L".log");
    first.Line(L"first run");

    RunLog later[3];
    const wchar_t *expected[] = {L"-2.log", L"-3.log", L"-4.log"};
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(OpenNumberedLog(later[run], folder.Prefix(), Moment())) << run;
        EXPECT_EQ(later[run].path(), stem + expected[run]);
        later[run].Line(L"later run");
    }
    const std::string firstLines = Contents(first.path());
    EXPECT_NE(firstLines.find("first run"), std::string::npos);
    EXPECT_EQ(firstLines.find("later run"), std::string::npos);
    for (const RunLog &log : later)
        EXPECT_EQ(Contents(log.path()).find("first run"), std::string::npos);
}

// Runs starting at the same moment: the system gives each name to one only.
TEST(DefaultLog, RunsAtTheSameMomentNeverShareAName)
{
    LogFolder folder;
    constexpr int kRuns = 12;
    RunLog logs[kRuns];
    bool opened[kRuns] = {};
    std::vector<std::thread> runs;
    for (int run = 0; run < kRuns; ++run)
        runs.emplace_back([&, run] { opened[run] = OpenNumberedLog(logs[run], folder.Prefix(), Moment()); });
    for (std::thread &run : runs)
        run.join();
    std::set<std::wstring> paths;
    for (int run = 0; run < kRuns; ++run) {
        EXPECT_TRUE(opened[run]) << run;
        paths.insert(logs[run].path());
    }
    EXPECT_EQ(paths.size(), size_t{kRuns});
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), kRuns);
}

// A folder that is not there is no reason to try other names.
TEST(DefaultLog, AMissingFolderFailsAtOnce)
{
    LogFolder folder;
    RunLog log;
    EXPECT_FALSE(OpenNumberedLog(log, folder.Prefix() + L"missing\\", Moment()));
    EXPECT_FALSE(log.open());
    EXPECT_TRUE(log.path().empty());
}

// Two runs one right after the other, as the /LOG switch opens them: both in
// the temporary folder, each with a log of its own.
TEST(DefaultLog, TwoRunsInARowWriteTwoLogsInTheTemporaryFolder)
{
    wchar_t temporary[MAX_PATH];
    const DWORD length = GetTempPathW(MAX_PATH, temporary);
    ASSERT_GT(length, 0u);
    ASSERT_LT(length, DWORD{MAX_PATH});
    std::wstring paths[2];
    {
        RunLog one;
        RunLog two;
        ASSERT_TRUE(OpenDefaultLog(one));
        ASSERT_TRUE(OpenDefaultLog(two));
        paths[0] = one.path();
        paths[1] = two.path();
        one.Line(L"one");
        two.Line(L"two");
    }
    EXPECT_NE(paths[0], paths[1]);
    for (const std::wstring &path : paths) {
        EXPECT_EQ(path.rfind(std::wstring(temporary, length) + L"plugsetup-", 0), 0u) << fs::path(path).string();
        EXPECT_EQ(fs::path(path).extension(), L".log");
    }
    EXPECT_NE(Contents(paths[0]).find("one"), std::string::npos);
    EXPECT_NE(Contents(paths[1]).find("two"), std::string::npos);
    for (const std::wstring &path : paths)
        DeleteFileW(path.c_str());
}

// A full disk at one line ends the log there: what it holds stays true, and
// no later line, written once the disk has room again, follows the gap.
BOOL WINAPI DiskFullWriteFile(HANDLE, LPCVOID, DWORD, LPDWORD written, LPOVERLAPPED)
{
    if (written)
        *written = 0;
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

TEST(RunLogWrites, ALineThatCannotBeWrittenEndsTheLog)
{
    LogFolder folder;
    const std::wstring path = folder.Prefix() + L"full.log";
    {
        RunLog log;
        ASSERT_TRUE(log.Open(path));
        log.Line(L"first");
        {
            ImportPatch full("KERNEL32.dll", "WriteFile", reinterpret_cast<void *>(&DiskFullWriteFile));
            ASSERT_TRUE(full.active());
            log.Line(L"second");
        }
        EXPECT_FALSE(log.open());
        log.Line(L"third");
    }
    const std::string text = Contents(path);
    EXPECT_NE(text.find("first"), std::string::npos) << text;
    EXPECT_EQ(text.find("second"), std::string::npos) << text;
    EXPECT_EQ(text.find("third"), std::string::npos) << text;
}

} // namespace
