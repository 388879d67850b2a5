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
    EXPECT_NE(text.find("another plugsetup run holds the installation; nothing was done, exit code 6"),
              std::string::npos)
        << text;
    EXPECT_EQ(GetFileAttributesA(InstallFolder().c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));

    ChildProcess again;
    ASSERT_TRUE(again.Start(program, "/S", scratch()));
    EXPECT_EQ(again.WaitForExit(kRunMs), 0u);
    EXPECT_EQ(GetFileAttributesA(LockFile().c_str()), INVALID_FILE_ATTRIBUTES) << "the lock outlived its run";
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
