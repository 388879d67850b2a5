// "plugsetup.exe /u" as a user meets it: run from the desktop client's "tv"
// folder (or from elsewhere), it closes the client's windows, removes the
// per-user folders and the client's files, says how it went, and after a
// complete uninstall its own file disappears once it has ended.
#include "installer_driver.h"
#include "test_files.h"
#include "wine_paths.h"

#include <gtest/gtest.h>
#include <commctrl.h>
#include <shlobj.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The suite's dialog speaks English (code page 1252), and so do its boxes.
const wchar_t kComplete[] = L"Uninstall succeeded";
const wchar_t kIncomplete[] = L"Uninstall failed";
const char *const kClientFiles[] = {"default.kss", "FlashPlayer.exe", "dxva_sig.txt"};
const char *const kClientTrees[] = {"update", "data"};
const char kEntryKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QTVNBox";

struct Outcome {
    std::wstring caption;  // empty when no message box appeared
    std::wstring text;
    int barPosition = -1;  // the dialog's progress bar while the box showed
    std::wstring status;   // the dialog's status line while the box showed
    bool entryWhileBoxShowed = true;
};

BOOL CALLBACK CollectText(HWND child, LPARAM texts)
{
    wchar_t text[256] = {};
    GetWindowTextW(child, text, 256);
    *reinterpret_cast<std::wstring *>(texts) += text;
    return TRUE;
}

// The texts of the box's controls, joined: the message and the button.
std::wstring BoxText(HWND box)
{
    std::wstring texts;
    EnumChildWindows(box, CollectText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

// A desktop client's layout in a scratch folder, the per-user folders the
// installer and the client keep, and the client's desktop shortcut.
class UninstallFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        appData = SpecialFolder(CSIDL_APPDATA);
        shortcut = SpecialFolder(CSIDL_DESKTOPDIRECTORY) + "\\qtvn box.lnk";
        ClearUserFolders();
        MakeFolder(appData + "\\QTVN");
        MakeFolder(appData + "\\QTVN\\cache");
        MakeFile(appData + "\\QTVN\\cache\\chunk.dat");
        MakeFolder(appData + "\\safenetdrm");
        MakeFile(appData + "\\safenetdrm\\licence.bin");
        MakeFile(shortcut);
        HKEY entry = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kEntryKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &entry, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(entry);
    }

    void TearDown() override { ClearUserFolders(); }

    void ClearUserFolders()
    {
        RemoveTree(appData + "\\victim");
        RemoveTree(appData + "\\QTVN");
        RemoveTree(appData + "\\safenetdrm");
        DeleteFileA(shortcut.c_str());
        RegDeleteKeyA(HKEY_CURRENT_USER, kEntryKey);
    }

    static bool EntryExists()
    {
        HKEY entry = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, kEntryKey, 0, KEY_READ, &entry) != ERROR_SUCCESS)
            return false;
        RegCloseKey(entry);
        return true;
    }

    // The client's program and files in `client`, the installer in its
    // subfolder `installerFolderName`; returns the installer's path.
    std::string LayOutClient(const std::string &client, const std::string &installerFolderName,
                             bool withClientProgram = true)
    {
        MakeFolder(client);
        if (withClientProgram)
            MakeFile(client + "\\qtvnbox.exe");
        for (const char *name : kClientFiles)
            MakeFile(client + "\\" + name);
        for (const char *name : kClientTrees) {
            MakeFolder(client + "\\" + name);
            MakeFolder(client + "\\" + name + "\\inner");
            MakeFile(client + "\\" + name + "\\inner\\file.bin");
        }
        MakeFile(client + "\\notes.txt");
        std::string installerFolder = client + "\\" + installerFolderName;
        MakeFolder(installerFolder);
        MakeFile(installerFolder + "\\skin.dat");
        std::string installer = installerFolder + "\\plugsetup.exe";
        CopyFileOrFail(WinePath(PLUGSETUP_EXE), installer);
        return installer;
    }

    // Runs the installer with /u in `currentFolder`, presses OK on its
    // outcome box and waits for it to end.
    Outcome RunUninstall(const std::wstring &installer, const std::string &currentFolder)
    {
        ChildProcess run;
        Outcome outcome;
        EXPECT_TRUE(run.Start(installer, L"/u", Widen(currentFolder))) << run.StartFailure();
        HWND box = nullptr;
        for (DWORD start = GetTickCount(); box == nullptr && GetTickCount() - start < 90000 && run.Running();) {
            for (const wchar_t *caption : {kComplete, kIncomplete}) {
                if ((box = FindWindowW(L"#32770", caption)) != nullptr) {
                    outcome.caption = caption;
                    break;
                }
            }
            Sleep(100);
        }
        if (box != nullptr) {
            if (HWND dialog = FindWindowA(nullptr, "QTVN Player Installer V1.0")) {
                outcome.barPosition = static_cast<int>(SendDlgItemMessageA(dialog, 1200, PBM_GETPOS, 0, 0));
                outcome.status = ItemText(dialog, 1202);
            }
            outcome.entryWhileBoxShowed = EntryExists();
            outcome.text = BoxText(box);
            SendMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        }
        EXPECT_EQ(run.WaitForExit(30000), 0u);
        return outcome;
    }

    void ExpectUserFoldersGone()
    {
        EXPECT_FALSE(Exists(appData + "\\QTVN"));
        EXPECT_FALSE(Exists(appData + "\\safenetdrm"));
        EXPECT_FALSE(Exists(shortcut));
    }

    void ExpectClientFilesGone(const std::string &client)
    {
        for (const char *name : kClientFiles)
            EXPECT_FALSE(Exists(client + "\\" + name)) << name;
        for (const char *name : kClientTrees)
            EXPECT_FALSE(Exists(client + "\\" + name)) << name;
        EXPECT_TRUE(Exists(client + "\\notes.txt"));
    }

    void ExpectClientUntouched(const std::string &client, bool withClientProgram = true)
    {
        if (withClientProgram) {
            EXPECT_TRUE(Exists(client + "\\qtvnbox.exe"));
        }
        for (const char *name : kClientFiles)
            EXPECT_TRUE(Exists(client + "\\" + name)) << name;
        for (const char *name : kClientTrees)
            EXPECT_TRUE(Exists(client + "\\" + name + "\\inner\\file.bin")) << name;
    }

    void ExpectNoLibraryLeft(const std::vector<std::string> &folders)
    {
        EXPECT_TRUE(WaitForSelfRemovalHosts(kSelfRemovalMs)) << "the self-removal still runs";
        EXPECT_FALSE(Exists(TempFolder() + "purgix.dll"));
        for (const std::string &folder : folders)
            EXPECT_FALSE(Exists(folder + "\\purgix.dll")) << folder;
    }

    std::unique_ptr<ChildProcess> StartClient(const std::string &options, const char *title)
    {
        auto client = std::make_unique<ChildProcess>();
        EXPECT_TRUE(client->Start(WinePath(FAKE_CLIENT_EXE), options)) << options;
        EXPECT_NE(WaitForWindow(title, 30000), nullptr) << options;
        return client;
    }

    ScratchFolder scratch{"uninstall flow"};
    ScratchFolder elsewhere{"current folder"};
    std::string appData;
    std::string shortcut;
};

TEST_F(UninstallFlowTest, CompleteUninstallRemovesEverythingAndThenItself)
{
    std::string client = scratch / "QTVN Box";
    std::string installer = LayOutClient(client, "tv");
    DeleteFileA((TempFolder() + "purgix.dll").c_str());
    auto box = StartClient("--box", "QTVN Box");
    auto live1 = StartClient("--live 1", "QTVN Live");
    auto live2 = StartClient("--live 1", "QTVN Live");
    // Nothing can be written under the library's name in the current folder.
    MakeFolder(elsewhere / "purgix.dll");
    // A read-only file of ours goes like any other.
    MakeFile(appData + "\\QTVN\\cache\\locked.dat");
    ASSERT_TRUE(SetFileAttributesA((appData + "\\QTVN\\cache\\locked.dat").c_str(), FILE_ATTRIBUTE_READONLY));

    Outcome outcome = RunUninstall(Widen(installer), elsewhere.path());
    EXPECT_EQ(outcome.caption, kComplete);
    EXPECT_NE(outcome.text.find(L"Uninstalled successfully, thank you for using it!"), std::wstring::npos);
    EXPECT_EQ(outcome.status, L"Uninstall completed.");
    // Ended at its last box, the run would leave no entry behind.
    EXPECT_FALSE(outcome.entryWhileBoxShowed);
    EXPECT_EQ(outcome.barPosition, 100);
    for (const auto *process : {box.get(), live1.get(), live2.get()})
        EXPECT_EQ(process->WaitForExit(0), 0u);
    ExpectUserFoldersGone();
    ExpectClientFilesGone(client);
    EXPECT_FALSE(EntryExists());
    EXPECT_FALSE(Exists(client + "\\qtvnbox.exe"));
    EXPECT_FALSE(Exists(client + "\\tv\\skin.dat"));

    EXPECT_TRUE(WaitForSelfRemovalHosts(kSelfRemovalMs)) << "the self-removal still runs";

    EXPECT_FALSE(Exists(installer));
    ExpectNoLibraryLeft({client + "\\tv"});
    EXPECT_TRUE(IsFolder(elsewhere / "purgix.dll"));
    EXPECT_TRUE(Exists(client + "\\notes.txt"));
}

// Whatever keeps the uninstall from completing, the rest is still removed,
// but the client's program and the installer stay.
TEST_F(UninstallFlowTest, SomethingLeftInThePerUserFolderMakesItIncomplete)
{
    struct Case {
        const char *name;
        // What it returns is held open for the run (null: nothing).
        HANDLE (*place)(const std::string &qtvn);
    } cases[] = {
        {"file in use",
         [](const std::string &qtvn) {
             MakeFile(qtvn + "\\cache\\in use.dat");
             return CreateFileA((qtvn + "\\cache\\in use.dat").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                0, nullptr);
         }},
        {"dot-named folder",
         [](const std::string &qtvn) {
             MakeFolder(qtvn + "\\.config");
             MakeFile(qtvn + "\\.config\\settings.ini");
             return HANDLE(nullptr);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        HANDLE held = c.place(appData + "\\QTVN");
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        std::string client = scratch / c.name;
        std::string installer = LayOutClient(client, "tv");

        Outcome outcome = RunUninstall(Widen(installer), elsewhere.path());
        if (held != nullptr)
            CloseHandle(held);
        EXPECT_EQ(outcome.caption, kIncomplete);
        EXPECT_NE(outcome.text.find(L"The uninstall is not complete,\nplease close other applications and try again."),
                  std::wstring::npos);
        EXPECT_EQ(outcome.status, L"Uninstall incomplete.");
        EXPECT_FALSE(outcome.entryWhileBoxShowed);
        ExpectClientFilesGone(client);
        EXPECT_FALSE(Exists(appData + "\\safenetdrm"));
        // Deleted whatever the outcome: the entry would only start this run again.
        EXPECT_FALSE(EntryExists());
        EXPECT_TRUE(Exists(client + "\\qtvnbox.exe"));
        EXPECT_TRUE(WaitForSelfRemovalHosts(kSelfRemovalMs)) << "a self-removal still runs";
        EXPECT_TRUE(Exists(installer));
        EXPECT_FALSE(Exists(TempFolder() + "purgix.dll"));
    }
}

// Folders of the QTVN tree named with characters that a Western system's
// code page lacks. The A calls hand back look-alikes of separators as "\\"
// or "/", so that the first three name the folder "victim" beside the tree,
// and Chinese characters as "?", which names no file at all. Walked by their
// real names they are folders of the tree like any other, the folder beside
// keeps its file, and the outcome depends on the tree's own content alone.
TEST_F(UninstallFlowTest, NamesTheCodePageLacksStayInsideTheTree)
{
    ASSERT_EQ(GetACP(), 1252u) << "these names need the Western code page that the test run sets";
    struct Case {
        const char *name;
        bool withFileInUse;
        const wchar_t *caption;
    } cases[] = {
        {"nothing else in the way", false, kComplete},
        {"a file of the tree in use", true, kIncomplete},
    };
    const wchar_t *const names[] = {L"x\uFF3C..\uFF3C..\uFF3Cvictim", L"x\u2216..\u2216..\u2216victim",
                                    L"x\uFF0F..\uFF0F..\uFF0Fvictim", L"\u64AD\u653E\u5668"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (const wchar_t *name : names) {
            std::wstring folder = Widen(appData + "\\QTVN\\") + name;
            ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
            HANDLE file = CreateFileW((folder + L"\\inner.bin").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0,
                                      nullptr);
            ASSERT_NE(file, INVALID_HANDLE_VALUE);
            CloseHandle(file);
        }
        HANDLE held = nullptr;
        if (c.withFileInUse) {
            MakeFile(appData + "\\QTVN\\cache\\in use.dat");
            held = CreateFileA((appData + "\\QTVN\\cache\\in use.dat").c_str(), GENERIC_READ, 0, nullptr,
                               OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE);
        }
        MakeFolder(appData + "\\victim");
        MakeFile(appData + "\\victim\\precious.txt");
        std::string installer = LayOutClient(scratch / c.name, "tv");

        const std::wstring caption = RunUninstall(Widen(installer), elsewhere.path()).caption;
        if (held != nullptr)
            CloseHandle(held);
        EXPECT_EQ(caption, c.caption);
        EXPECT_TRUE(Exists(appData + "\\victim\\precious.txt"));
        for (const wchar_t *name : names)
            EXPECT_EQ(GetFileAttributesW((Widen(appData + "\\QTVN\\") + name).c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_FALSE(Exists(appData + "\\safenetdrm"));
        if (!c.withFileInUse) {
            EXPECT_TRUE(WaitForSelfRemovalHosts(kSelfRemovalMs)) << "the self-removal still runs";
            EXPECT_FALSE(Exists(installer));
        }
    }
}

// An installer whose path holds a look-alike of a separator. Read through
// the Western code page, the first would sit in the client's tv folder and
// the second would be the file "x\\plugsetup.exe" beside it. Taken as they
// are, neither lies in a folder named tv, so the client keeps everything;
// and since the library that removes the installer's file would read a
// look-alike of its path, the file stays rather than another one going.
TEST_F(UninstallFlowTest, InstallerPathWithALookAlikeNamesNoOtherFolderOrFile)
{
    ASSERT_EQ(GetACP(), 1252u) << "the look-alikes need the Western code page that the test run sets";
    struct Case {
        const char *name;
        const wchar_t *installerFolder;  // below the case's folder
        const wchar_t *installerName;
        const char *victim;  // the file that the path names when read in code page 1252
    } cases[] = {
        {"folder beside the client's", L"QTVN Box\uFF3Ctv", L"plugsetup.exe", "QTVN Box\\tv\\plugsetup.exe"},
        {"file name", L"setup", L"x\uFF3Cplugsetup.exe", "setup\\x\\plugsetup.exe"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::string folder = scratch / c.name;
        MakeFolder(folder);
        std::string client = folder + "\\QTVN Box";
        LayOutClient(client, "tv");
        MakeFolder(folder + "\\setup");
        MakeFolder(folder + "\\setup\\x");
        MakeFile(folder + "\\setup\\x\\plugsetup.exe");
        std::wstring installerFolder = Widen(folder + "\\") + c.installerFolder;
        CreateDirectoryW(installerFolder.c_str(), nullptr);
        std::wstring installer = installerFolder + L"\\" + c.installerName;
        ASSERT_TRUE(CopyFileW(Widen(WinePath(PLUGSETUP_EXE)).c_str(), installer.c_str(), FALSE));
        DeleteFileA((TempFolder() + "purgix.dll").c_str());

        EXPECT_EQ(RunUninstall(installer, elsewhere.path()).caption, kComplete);
        ExpectUserFoldersGone();
        ExpectClientUntouched(client);
        EXPECT_TRUE(Exists(client + "\\tv\\skin.dat"));
        EXPECT_TRUE(WaitForSelfRemovalHosts(kSelfRemovalMs)) << "a self-removal still runs";
        EXPECT_TRUE(Exists(folder + "\\" + c.victim));
        EXPECT_NE(GetFileAttributesW(installer.c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_FALSE(Exists(TempFolder() + "purgix.dll"));
    }
}

// A client process that outlives its window, and one that answers every
// close with a new window: the run goes on and ends incomplete.
TEST_F(UninstallFlowTest, ClientThatDoesNotEndMakesItIncomplete)
{
    struct Case {
        const char *name;
        const char *options;
        const char *title;
    } cases[] = {
        {"box outliving its window", "--box --linger", "QTVN Box"},
        {"live window re-created on every close", "--live 1 --recreate", "QTVN Live"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::string client = scratch / c.name;
        std::string installer = LayOutClient(client, "tv");
        auto stubborn = StartClient(c.options, c.title);

        EXPECT_EQ(RunUninstall(Widen(installer), elsewhere.path()).caption, kIncomplete);
        EXPECT_TRUE(stubborn->Running());
        ExpectUserFoldersGone();
        ExpectClientFilesGone(client);
        EXPECT_FALSE(EntryExists());
        EXPECT_TRUE(Exists(client + "\\qtvnbox.exe"));
        EXPECT_TRUE(WaitForSelfRemovalHosts(kSelfRemovalMs)) << "a self-removal still runs";
        EXPECT_TRUE(Exists(installer));
    }
}

// A folder that is not the client's "tv" folder, and the folder above it,
// keep everything; the installer still removes its own file.
TEST_F(UninstallFlowTest, FoldersOutsideTheClientLayoutAreLeftAlone)
{
    struct Case {
        const char *name;
        const char *installerFolder;
        bool withClientProgram;
    } cases[] = {
        {"folder not named tv", "setup", true},
        {"TV folder without the client beside it", "TV", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::string client = scratch / c.name;
        std::string installer = LayOutClient(client, c.installerFolder, c.withClientProgram);

        EXPECT_EQ(RunUninstall(Widen(installer), elsewhere.path()).caption, kComplete);
        ExpectUserFoldersGone();
        ExpectClientUntouched(client, c.withClientProgram);
        EXPECT_TRUE(Exists(client + "\\" + c.installerFolder + "\\skin.dat"));
        EXPECT_TRUE(WaitForSelfRemovalHosts(kSelfRemovalMs)) << "the self-removal still runs";
        EXPECT_FALSE(Exists(installer));
        ExpectNoLibraryLeft({client + "\\" + c.installerFolder, elsewhere.path()});
    }
}

}  // namespace
