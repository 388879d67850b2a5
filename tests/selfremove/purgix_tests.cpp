// purgix.dll run by the system's rundll32 host, as the installer starts it:
// the tail of the command line, blanks and all, names the file to delete.
#include "system_handles.h"
#include "test_files.h"
#include "wine_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string SystemHost()
{
    char folder[MAX_PATH] = {};
    GetSystemDirectoryA(folder, sizeof folder);
    return std::string(folder) + "\\rundll32.exe";
}

TEST(Purgix, DeletesTheNamedFileAndItself)
{
    struct Case {
        const char *name;
        bool victimExists;
    } cases[] = {{"path with blanks", true}, {"missing file", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch("purgix run");
        std::string library = scratch / "purgix.dll";
        CopyFileOrFail(WinePath(PURGIX_DLL), library);
        MakeFolder(scratch / "Program Files");
        std::string victim = scratch / "Program Files\\QTVN setup.exe";
        if (c.victimExists)
            MakeFile(victim);

        // Started from here, not through a shell, so the tail stays unquoted.
        ChildProcess host;
        ASSERT_TRUE(host.Start(SystemHost(), "purgix.dll,_MagicDel@16 " + victim, scratch.path()));
        EXPECT_EQ(host.WaitForExit(30000), 0u);
        EXPECT_FALSE(Exists(victim));
        EXPECT_TRUE(WaitUntilGone(library, 30000));
        EXPECT_TRUE(Exists(scratch / "Program Files"));
    }
}

// The installer's file cannot be deleted while the installer still runs,
// and how long its end takes depends on the machine's load: the host keeps
// trying until the file is released, then deletes it and ends.
TEST(Purgix, WaitsForTheNamedFileToBeReleased)
{
    ScratchFolder scratch("purgix held");
    std::string library = scratch / "purgix.dll";
    CopyFileOrFail(WinePath(PURGIX_DLL), library);
    std::string victim = scratch / "QTVN setup.exe";
    MakeFile(victim);
    // Held as a running program's file is held: readable, not deletable.
    win32::KernelHandle held(
        CreateFileA(victim.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held.valid());

    ChildProcess host;
    ASSERT_TRUE(host.Start(SystemHost(), "purgix.dll,_MagicDel@16 " + victim, scratch.path())) << host.StartFailure();
    // Longer than any fixed pause a host could take before its one attempt.
    ProcessEnd whileHeld = host.WaitForExit(3000);
    EXPECT_EQ(whileHeld.state, ProcessEnd::State::StillRunning) << "the host " << whileHeld << " while the file was held";
    EXPECT_TRUE(Exists(victim));
    held.Close();
    EXPECT_EQ(host.WaitForExit(30000), 0u);
    EXPECT_FALSE(Exists(victim));
    EXPECT_TRUE(WaitUntilGone(library, 30000));
}

}  // namespace
