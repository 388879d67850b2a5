// What a run does beside the installation itself: the run lock that keeps
// one plugsetup at a time for the user, and the older player control in the
// system's folders, which only a committed install removes.
#include "child_process.h"
#include "run_fixture.h"
#include "system_handles.h"

namespace {

constexpr DWORD kLockedRunMs = 120000;

std::string LockFile()
{
    std::string install = InstallFolder();
    // The lock lies beside the QTVN folder: ...\QTVN\tv\ -> ...\QTVN.plugsetup-lock
    return install.substr(0, install.size() - std::string("\\tv\\").size()) + ".plugsetup-lock";
}

std::vector<std::string> OldPlayerControls()
{
    char system[MAX_PATH], windows[MAX_PATH];
    GetSystemDirectoryA(system, MAX_PATH);
    GetWindowsDirectoryA(windows, MAX_PATH);
    return {std::string(system) + "\\QTVNZebPlayer.ocx", std::string(windows) + "\\QTVNZebPlayer.ocx"};
}

// The older controls go with the test, whatever it left.
struct OldControlsCleanup {
    ~OldControlsCleanup()
    {
        for (const std::string &old : OldPlayerControls())
            DeleteFileA(old.c_str());
    }
};

std::string ReadLog(const std::string &path)
{
    std::string text;
    ReadWholeFile(path, text);
    return text;
}

// The moment a log line is stamped with ("YYYY-MM-DD HH:MM:SS  " first), in
// seconds; 0 for a line without one.
ULONGLONG StampSeconds(const std::string &line)
{
    SYSTEMTIME time = {};
    unsigned year, month, day, hour, minute, second;
    if (sscanf(line.c_str(), "%4u-%2u-%2u %2u:%2u:%2u", &year, &month, &day, &hour, &minute, &second) != 6)
        return 0;
    time.wYear = WORD(year);
    time.wMonth = WORD(month);
    time.wDay = WORD(day);
    time.wHour = WORD(hour);
    time.wMinute = WORD(minute);
    time.wSecond = WORD(second);
    FILETIME stamp;
    if (!SystemTimeToFileTime(&time, &stamp))
        return 0;
    return ((ULONGLONG(stamp.dwHighDateTime) << 32) | stamp.dwLowDateTime) / 10000000;
}

// The line of the log that holds `part`.
std::string LineWith(const std::string &text, const std::string &part)
{
    size_t at = text.find(part);
    if (at == std::string::npos)
        return std::string();
    size_t start = text.rfind('\n', at);
    start = start == std::string::npos ? 0 : start + 1;
    return text.substr(start, text.find('\r', at) - start);
}

// Whether `upper` lies above `lower` among the top-level windows.
bool Above(HWND upper, HWND lower)
{
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (window == upper)
            return true;
        if (window == lower)
            return false;
    }
    return false;
}

using InstallerLock = InstallerRun;

// Another run holding the lock (here the test itself, as a dialog run
// would): a silent install waits its bounded time, writes its log and ends
// with code 6, having touched nothing; once the lock is free, it installs.
TEST_F(InstallerLock, ASilentRunThatCannotGetTheLockEndsWithCodeSix)
{
    win32::KernelHandle held(CreateFileA(LockFile().c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                                         OPEN_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    ASSERT_TRUE(held.valid());
    const std::string log = scratch() + "locked out.log";
    ChildProcess child;
    ASSERT_TRUE(child.Start(program, "/S \"/LOG=" + log + "\"", scratch()));
    EXPECT_EQ(child.WaitForExit(kLockedRunMs), 6u);
    held.Close();
    const std::string text = ReadLog(log);
    EXPECT_NE(LineWith(text, "could not be taken within 60 s").find("nothing was done"), std::string::npos) << text;
    EXPECT_NE(text.find("outcome: another run holds the installation, exit code 6"),
              std::string::npos)
        << text;
    // Each line is stamped with its own moment: the start before the wait,
    // the outcome after it.
    ULONGLONG started = StampSeconds(LineWith(text, "silent install: "));
    ULONGLONG ended = StampSeconds(LineWith(text, "exit code 6"));
    EXPECT_NE(started, 0u) << text;
    EXPECT_GE(ended, started + 59) << text;
    EXPECT_GE(StampSeconds(LineWith(text, "waiting up to 60 s")), started) << text;
    EXPECT_GE(ended, StampSeconds(LineWith(text, "waiting up to 60 s")) + 59) << text;
    EXPECT_EQ(GetFileAttributesA(InstallFolder().c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));

    ChildProcess again;
    ASSERT_TRUE(again.Start(program, "/S", scratch()));
    EXPECT_EQ(again.WaitForExit(kRunMs), 0u);
    EXPECT_EQ(GetFileAttributesA(LockFile().c_str()), INVALID_FILE_ATTRIBUTES) << "the lock outlived its run";
}

// A second dialog while the first shows a box: the box comes forward, the
// one window that answers, never the dialog over it.
TEST_F(InstallerLock, ASecondDialogBringsTheFirstOnesBoxForward)
{
    const std::string damaged = scratch() + "damaged.exe";
    ASSERT_TRUE(CopyWithPayload(program, damaged, "this is not a zlib stream at all"));
    ChildProcess first;
    ASSERT_TRUE(first.Start(damaged, "", scratch())) << first.StartFailure();
    HWND box = WaitForMessageBox(first.id(), kWindowMs);
    ASSERT_NE(box, nullptr) << "the program " << first.WaitForExit(0);
    HWND dialog = GetWindow(box, GW_OWNER);
    ASSERT_NE(dialog, nullptr);
    // Another window in front, as when the user went on elsewhere.
    struct FrontWindow {
        HWND window = CreateWindowExW(0, L"STATIC", L"in front", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                      nullptr, nullptr, nullptr);
        ~FrontWindow()
        {
            if (window)
                DestroyWindow(window);
        }
    } other;
    ASSERT_NE(other.window, nullptr);
    SetForegroundWindow(other.window);

    ChildProcess second;
    ASSERT_TRUE(second.Start(program, "", scratch())) << second.StartFailure();
    EXPECT_EQ(second.WaitForExit(kRunMs), 0u);
    EXPECT_EQ(GetForegroundWindow(), box);
    EXPECT_TRUE(Above(box, dialog)) << "the dialog covers its own box";
    ASSERT_TRUE(AnswerBox(box, IDOK, kRunMs));
    EXPECT_EQ(first.WaitForExit(kRunMs), 0u);
}

// A refused payload leaves the older control; an install that commits
// removes it and says so.
TEST_F(InstallerLock, TheOlderPlayerControlGoesOnlyWithACommittedInstall)
{
    OldControlsCleanup cleanup;
    for (const std::string &old : OldPlayerControls())
        ASSERT_TRUE(WriteWholeFile(old, "old control"));
    const std::string refused = scratch() + "refused.exe";
    ASSERT_TRUE(CopyWithPayload(program, refused, "this is not a zlib stream at all"));
    ChildProcess refusedRun;
    ASSERT_TRUE(refusedRun.Start(refused, "/S", scratch()));
    EXPECT_EQ(refusedRun.WaitForExit(kRunMs), 4u);
    for (const std::string &old : OldPlayerControls())
        EXPECT_NE(GetFileAttributesA(old.c_str()), INVALID_FILE_ATTRIBUTES) << old;

    const std::string log = scratch() + "install.log";
    ChildProcess install;
    ASSERT_TRUE(install.Start(program, "/S \"/LOG=" + log + "\"", scratch()));
    EXPECT_EQ(install.WaitForExit(kRunMs), 0u);
    const std::string text = ReadLog(log);
    for (const std::string &old : OldPlayerControls()) {
        EXPECT_EQ(GetFileAttributesA(old.c_str()), INVALID_FILE_ATTRIBUTES) << old;
        EXPECT_NE(text.find("removed the older player control"), std::string::npos) << text;
    }
    EXPECT_LT(text.find("payload accepted"), text.find("removed the older player control")) << text;
}

}  // namespace
