// The uninstall's steps run in this process with a base folder of the
// test's choosing: the per-user folders are removed below it and nowhere else.
#include "test_files.h"
#include "uninstall_progress.h"
#include "uninstaller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The steps' side of the callback: the bar's positions, nothing asked.
class BarRecorder final : public RunCallback {
public:
    void StartProgress() override {}
    void ShowPercent(long) override {}
    void SetBar(int position) override { positions.push_back(position); }
    void SetStatus(const wchar_t *) override {}
    bool CancelRequested() override { return false; }
    void WorkerEnded(bool) override {}
    void ReportError(const wchar_t *) override {}
    CopyAnswer AskAfterFailedCopy(const wchar_t *, int) override { return CopyAnswer::Abort; }
    bool GoOnAfterRegistrationFailure(HRESULT) override { return false; }
    void ReportUninstallOutcome(bool) override {}

    std::vector<int> positions;
};

// Runs the steps with the current folder set to `folder`, then puts it back.
bool UninstallStepsIn(const std::string &folder, const std::string &base, BarRecorder &bar)
{
    char before[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof before, before);
    EXPECT_TRUE(SetCurrentDirectoryA(folder.c_str()));
    RunLog noLog;
    bool complete = UninstallSteps(L"", Widen(base), bar, noLog);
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

        BarRecorder bar;
        bool complete = UninstallStepsIn(current.path(), c.emptyBase ? "" : base.path(), bar);
        // Without a base folder nothing can be removed, so nothing is complete.
        EXPECT_EQ(complete, !c.emptyBase);
        // Every step moves the bar through the callback; only a complete
        // uninstall sets it at its end once more.
        std::vector<int> expected;
        for (int step = 1; step <= kUninstallSteps; ++step)
            expected.push_back(BarPosition(step));
        if (complete)
            expected.push_back(kBarEnd);
        EXPECT_EQ(bar.positions, expected);
        for (const char *file : kPerUserFiles) {
            EXPECT_TRUE(Exists(current / file)) << file;
            EXPECT_EQ(Exists(base / file), c.emptyBase) << file;
        }
        EXPECT_EQ(Exists(base / "QTVN"), c.emptyBase);
        EXPECT_EQ(Exists(base / "safenetdrm"), c.emptyBase);
    }
}

}  // namespace
