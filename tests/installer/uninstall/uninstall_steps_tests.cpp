// The uninstall's steps run in this process with a base folder of the
// test's choosing: the per-user folders are removed below it and nowhere else.
#include "test_files.h"
#include "uninstaller.h"

#include <gtest/gtest.h>

#include <string>

using namespace plugsetup;

namespace {

const char *const kPerUserFiles[] = {"QTVN\\tv\\QTVNPlayer.ocx", "safenetdrm\\licence.bin"};

void MakePerUserFolders(const std::string &base)
{
    for (const char *folder : {"QTVN", "QTVN\\tv", "safenetdrm"})
        MakeFolder(base + "\\" + folder);
    for (const char *file : kPerUserFiles)
        MakeFile(base + "\\" + file);
}

// Runs the steps with the current folder set to `folder`, then puts it back.
bool UninstallStepsIn(const std::string &folder, const std::string &base)
{
    char before[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof before, before);
    EXPECT_TRUE(SetCurrentDirectoryA(folder.c_str()));
    RunLog noLog;
    bool complete = UninstallSteps(nullptr, Widen(base), noLog);
    SetCurrentDirectoryA(before);
    return complete;
}

TEST(UninstallSteps, PerUserFoldersGoOnlyBelowTheBaseFolder)
{
    struct Case {
        const char *name;
        bool emptyBase;
    } cases[] = {{"empty base folder", true}, {"base folder given", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder current("current folder");
        ScratchFolder base("base folder");
        MakePerUserFolders(current.path());
        MakePerUserFolders(base.path());

        bool complete = UninstallStepsIn(current.path(), c.emptyBase ? "" : base.path());
        // Without a base folder nothing can be removed, so nothing is complete.
        EXPECT_EQ(complete, !c.emptyBase);
        for (const char *file : kPerUserFiles) {
            EXPECT_TRUE(Exists(current / file)) << file;
            EXPECT_EQ(Exists(base / file), c.emptyBase) << file;
        }
        EXPECT_EQ(Exists(base / "QTVN"), c.emptyBase);
        EXPECT_EQ(Exists(base / "safenetdrm"), c.emptyBase);
    }
}

}  // namespace
