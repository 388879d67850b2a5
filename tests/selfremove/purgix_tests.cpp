// purgix.dll run by the system's rundll32 host, as the installer starts it:
// the tail of the command line, blanks and all, names the file to delete.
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
        EXPECT_EQ(host.WaitForExit(15000), 0u);
        EXPECT_FALSE(Exists(victim));
        EXPECT_TRUE(WaitUntilGone(library, 2000));
        EXPECT_TRUE(Exists(scratch / "Program Files"));
    }
}

}  // namespace
