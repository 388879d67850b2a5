// Recursive folder removal: what goes, what stays and what the result says.
#include "import_patch.h"
#include "test_links.h"
#include "installer_driver.h"
#include "test_files.h"
#include "uninstaller.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace plugsetup;

namespace {

// A tree of three levels with files at each:
//   root\a.txt, root\.profile (a file), root\sub\b.txt, root\sub\deeper\c.txt, root\empty\ .
class DeleteTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = scratch / "tree";
        MakeFolder(root);
        MakeFile(root + "\\a.txt");
        MakeFile(root + "\\.profile");
        MakeFolder(root + "\\sub");
        MakeFile(root + "\\sub\\b.txt");
        MakeFolder(root + "\\sub\\deeper");
        MakeFile(root + "\\sub\\deeper\\c.txt");
        MakeFolder(root + "\\empty");
    }

    ScratchFolder scratch{"delete tree"};
    std::string root;
};

TEST_F(DeleteTreeTest, RemovesAWholeTree)
{
    EXPECT_FALSE(DeleteTree(Widen(root).c_str()).failed());
    EXPECT_FALSE(Exists(root));
}

TEST_F(DeleteTreeTest, MissingFolderCountsAsRemoved)
{
    EXPECT_FALSE(DeleteTree(Widen(root + "\\never there").c_str()).failed());
}

// Each obstacle stays with the folders that hold it, everything else goes,
// and the result tells of the failure.
TEST_F(DeleteTreeTest, ObstaclesStayAndFailTheResult)
{
    struct Obstacle {
        const char *name;
        void (*place)(const std::string &root);
        std::vector<std::string> staying;
        // The first entry that stayed, as the failure names it.
        const char *failing;
        DWORD error;
    } obstacles[] = {
        {"dot-named folder",
         [](const std::string &r) {
             MakeFolder(r + "\\sub\\.cache");
             MakeFile(r + "\\sub\\.cache\\kept.bin");
         },
         {"sub\\.cache\\kept.bin"}, "sub", ERROR_DIR_NOT_EMPTY},
    };
    for (const Obstacle &obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        SetUp();
        obstacle.place(root);
        RunFailure failure = DeleteTree(Widen(root).c_str());
        EXPECT_TRUE(failure.failed());
        EXPECT_EQ(Narrow(failure.path), root + "\\" + obstacle.failing);
        EXPECT_EQ(failure.error, obstacle.error);
        for (const std::string &kept : obstacle.staying)
            EXPECT_TRUE(Exists(root + "\\" + kept)) << kept;
        for (const char *gone : {"a.txt", ".profile", "sub\\b.txt", "empty"})
            EXPECT_FALSE(Exists(root + "\\" + gone)) << gone;
        RemoveTree(root);
    }
}

bool IsReadOnly(const std::string &path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// True when the entry now carries the attribute. Wine keeps it on files
// only: a folder made read-only there reads back as before.
bool MakeReadOnly(const std::string &path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           SetFileAttributesA(path.c_str(), attributes | FILE_ATTRIBUTE_READONLY) && IsReadOnly(path);
}

// Our own read-only files and folders, at every level and the top itself,
// lose the attribute and go: they no longer make the uninstall incomplete.
TEST_F(DeleteTreeTest, ReadOnlyFilesAndFoldersAreRemoved)
{
    MakeFolder(root + "\\sub\\frozen");
    MakeFile(root + "\\sub\\frozen\\locked.bin");
    MakeFile(root + "\\sub\\frozen\\open.bin");
    MakeFile(root + "\\sub\\deeper\\locked.txt");
    ASSERT_TRUE(SetFileAttributesA((root + "\\a.txt").c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    for (const char *file : {"sub\\deeper\\locked.txt", "sub\\frozen\\locked.bin"})
        ASSERT_TRUE(MakeReadOnly(root + "\\" + file)) << file;
    for (const std::string &folder : {root + "\\sub\\frozen", root + "\\empty", root})
        if (!MakeReadOnly(folder))
            std::printf("no read-only folder here: %s\n", folder.c_str());

    EXPECT_FALSE(DeleteTree(Widen(root).c_str()).failed());
    EXPECT_FALSE(Exists(root));
}

// Only a folder that is not there is gone. One that cannot be listed (here
// held open by a handle that shares nothing) keeps what it holds, and the
// result says so.
TEST_F(DeleteTreeTest, FolderThatCannotBeListedIsNotGone)
{
    HANDLE held = CreateFileA(root.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    RunFailure result = DeleteTree(Widen(root).c_str());
    CloseHandle(held);
    EXPECT_TRUE(result.failed());
    EXPECT_EQ(Narrow(result.path), root);
    EXPECT_NE(result.error, DWORD(ERROR_SUCCESS));
    EXPECT_TRUE(Exists(root + "\\sub\\deeper\\c.txt"));
}

TEST_F(DeleteTreeTest, EntryBeyondThePathLimitIsRefusedNotCut)
{
    // A folder of 240 characters holding an entry whose full name passes 259;
    // the entry is made through the wide, unlimited form of the path.
    ASSERT_LT(root.size(), 200u);
    std::string deep = root + "\\sub\\" + std::string(240 - root.size() - 5, 'd');
    MakeFolder(deep);
    std::string name(30, 'n');
    std::wstring wide = L"\\\\?\\" + std::wstring(deep.begin(), deep.end()) + L"\\" + std::wstring(name.begin(), name.end());
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);

    RunFailure failure = DeleteTree(Widen(root).c_str());
    EXPECT_TRUE(failure.failed());
    EXPECT_EQ(Narrow(failure.path), deep);
    EXPECT_EQ(failure.error, DWORD(ERROR_FILENAME_EXCED_RANGE));
    EXPECT_NE(GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(Exists(root + "\\a.txt"));
    DeleteFileW(wide.c_str());

    EXPECT_TRUE(DeleteTree(Widen(std::string(300, 'p')).c_str()).failed());
}

// The top of the tree and every entry in it are sorted the same way: the
// reparse bit alone makes a link, whatever the folder bit says.
TEST(DeleteTreeEntries, LinksAreKnownByTheReparseBitAlone)
{
    struct Case {
        DWORD attributes;
        TreeEntryKind kind;
    } cases[] = {
        {FILE_ATTRIBUTE_REPARSE_POINT, TreeEntryKind::Link},
        {FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY, TreeEntryKind::Link},
        {FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY, TreeEntryKind::Link},
        {FILE_ATTRIBUTE_DIRECTORY, TreeEntryKind::Folder},
        {FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN, TreeEntryKind::Folder},
        {FILE_ATTRIBUTE_NORMAL, TreeEntryKind::File},
        {FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY, TreeEntryKind::File},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KindOfTreeEntry(c.attributes), c.kind) << std::hex << c.attributes;
}

// The path that the stand-in below reports as Windows reports a file link
// to a folder: the reparse bit without the folder bit.
std::wstring FileLinkPath;

DWORD WINAPI AttributesWithAFileLink(LPCWSTR path)
{
    if (lstrcmpiW(path, FileLinkPath.c_str()) == 0)
        return FILE_ATTRIBUTE_REPARSE_POINT;
    auto real = reinterpret_cast<decltype(&AttributesWithAFileLink)>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetFileAttributesW")));
    return real(path);
}

// Wine makes no file link to a folder, so the tree's top is shown as one:
// given such a link, the tree removes the link itself, and listing through
// it (which would empty the folder it points to) never happens.
TEST_F(DeleteTreeTest, ATopWithTheReparseBitAloneIsNeverListed)
{
    FileLinkPath = Widen(root);
    RunFailure result;
    {
        ImportPatch patch("KERNEL32.dll", "GetFileAttributesW", reinterpret_cast<void *>(&AttributesWithAFileLink));
        ASSERT_TRUE(patch.active());
        result = DeleteTree(FileLinkPath.c_str());
    }
    // A folder deleted as a file stays: that failure is the result.
    EXPECT_TRUE(result.failed());
    for (const char *kept : {"a.txt", ".profile", "sub\\b.txt", "sub\\deeper\\c.txt", "empty"})
        EXPECT_TRUE(Exists(root + "\\" + kept)) << kept;
}

// What a link points to keeps all its contents. Where removing the link
// itself works (Windows) the tree is gone and the result says so; under Wine,
// removing a Unix link to a folder that is not empty fails, and the result
// tells of that.
class DeleteTreeLinkTest : public DeleteTreeTest {
protected:
    void SetUp() override
    {
        DeleteTreeTest::SetUp();
        target = scratch / "target";
        MakeFolder(target);
        MakeFile(target + "\\keep.txt");
        MakeFolder(target + "\\inner");
        MakeFile(target + "\\inner\\keep too.txt");
    }

    void ExpectTargetWhole()
    {
        EXPECT_TRUE(Exists(target + "\\keep.txt"));
        EXPECT_TRUE(Exists(target + "\\inner\\keep too.txt"));
    }

    std::string target;
};

TEST_F(DeleteTreeLinkTest, LinksInsideAreNotFollowed)
{
    std::string folderLink = root + "\\sub\\folder link";
    if (!MakeFolderLink(folderLink, target))
        GTEST_SKIP() << "no way to make a symbolic link here";
    std::string fileLink = root + "\\file link";
    bool withFileLink = CreateSymbolicLinkA(fileLink.c_str(), (target + "\\keep.txt").c_str(), 0) && IsLink(fileLink);

    RunFailure result = DeleteTree(Widen(root).c_str());
    ExpectTargetWhole();
    EXPECT_EQ(!result.failed(), !Exists(folderLink));
    EXPECT_FALSE(Exists(root + "\\sub\\deeper"));
    if (withFileLink) {
        EXPECT_FALSE(Exists(fileLink));
    }
}

// Entries of the tree that lead outside it: a Unix link to a file (a plain
// file to Wine, resolving elsewhere), a second name of a read-only file and
// one of a writable file, and a link to an empty folder (which Wine would
// remove in the link's stead). What they lead to keeps its bytes and
// attributes; a second name that can go without touching the file goes.
TEST_F(DeleteTreeLinkTest, FileLinksInsideLeaveWhatTheyLeadTo)
{
    const std::string emptyTarget = scratch / "empty target";
    MakeFolder(emptyTarget);
    const bool folderLink = MakeFolderLink(root + "\\empty link", emptyTarget);
    const OutsideFile linked = MakeOutsideFile(target + "\\linked.txt", false);
    const OutsideFile readOnly = MakeOutsideFile(target + "\\read only.txt", true);
    const OutsideFile writable = MakeOutsideFile(target + "\\writable.txt", false);
    const bool unixLink = MakeUnixFileLink(root + "\\sub\\unix link.dll", linked.path);
    ASSERT_TRUE(CreateHardLinkA((root + "\\read only name.dll").c_str(), readOnly.path.c_str(), nullptr));
    ASSERT_TRUE(CreateHardLinkA((root + "\\sub\\writable name.dll").c_str(), writable.path.c_str(), nullptr));

    RunFailure result = DeleteTree(Widen(root).c_str());
    linked.ExpectUntouched();
    readOnly.ExpectUntouched();
    writable.ExpectUntouched();
    ExpectTargetWhole();
    EXPECT_TRUE(IsFolder(emptyTarget));
    EXPECT_FALSE(Exists(root + "\\sub\\writable name.dll"));
    // What stays makes the result a failure.
    EXPECT_TRUE(result.failed());
    if (unixLink) {
        EXPECT_TRUE(RemoveUnixLink(root + "\\sub\\unix link.dll"));
    }
    if (folderLink && IsLink(root + "\\empty link")) {
        EXPECT_TRUE(RemoveUnixLink(root + "\\empty link"));
    }
}

// Clearing the read-only attribute of what the tree holds never reaches
// through a link: the read-only files and folders it points to stay, with
// their attribute.
TEST_F(DeleteTreeLinkTest, ReadOnlyEntriesBehindALinkKeepTheirAttribute)
{
    std::string folderLink = root + "\\sub\\folder link";
    if (!MakeFolderLink(folderLink, target))
        GTEST_SKIP() << "no way to make a symbolic link here";
    ASSERT_TRUE(MakeReadOnly(target + "\\inner\\keep too.txt"));
    ASSERT_TRUE(MakeReadOnly(target + "\\keep.txt"));
    const bool foldersReadOnly = MakeReadOnly(target + "\\inner") && MakeReadOnly(target);
    MakeFile(root + "\\sub\\locked.txt");
    ASSERT_TRUE(MakeReadOnly(root + "\\sub\\locked.txt"));

    DeleteTree(Widen(root).c_str());
    ExpectTargetWhole();
    EXPECT_TRUE(IsReadOnly(target + "\\keep.txt"));
    EXPECT_TRUE(IsReadOnly(target + "\\inner\\keep too.txt"));
    if (foldersReadOnly) {
        EXPECT_TRUE(IsReadOnly(target + "\\inner"));
        EXPECT_TRUE(IsReadOnly(target));
    }
    EXPECT_FALSE(Exists(root + "\\sub\\locked.txt"));
}

TEST_F(DeleteTreeLinkTest, ALinkGivenAsTheFolderIsNotFollowed)
{
    std::string link = scratch / "update";
    if (!MakeFolderLink(link, target))
        GTEST_SKIP() << "no way to make a symbolic link here";

    RunFailure result = DeleteTree(Widen(link).c_str());
    ExpectTargetWhole();
    EXPECT_EQ(!result.failed(), !Exists(link));
}

// A link made without the folder flag carries no folder bit even when it
// points to a folder; listing through it would empty the folder it points to.
// Wine makes no such link, so this runs where the system can make one.
TEST_F(DeleteTreeLinkTest, AFileLinkToAFolderGivenAsTheFolderIsRemovedItself)
{
    std::string link = scratch / "data";
    if (!CreateSymbolicLinkA(link.c_str(), target.c_str(), 0) || !IsLink(link))
        GTEST_SKIP() << "no way to make a file link here";

    EXPECT_FALSE(DeleteTree(Widen(link).c_str()).failed());
    ExpectTargetWhole();
    EXPECT_FALSE(Exists(link));
}

}  // namespace
