// plugsetup.exe over an installation that is already there, as users re-run
// it from the website: whatever ends a run early (a file in use, a failed
// registration, Cancel, the close box, Abort, a kill) leaves the previous
// installation exactly as it was, files, registered classes and entry, or
// nothing at all where nothing was installed. And the uninstall entry keeps
// working once the downloaded installer is gone.
#include "accessible_reader.h"
#include "dialog_controls.h"
#include "run_fixture.h"
#include "system_handles.h"

#include <map>

namespace {

// Everything of ours a run can change.
struct Installation {
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> registry;
    bool operator==(const Installation &other) const { return files == other.files && registry == other.registry; }
};

void CollectFiles(const std::string &folder, const std::string &prefix, std::map<std::string, std::string> &files)
{
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((folder + "*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        std::string name = entry.cFileName;
        if (name == "." || name == "..")
            continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            files[prefix + name + "\\"] = "";
            CollectFiles(folder + name + "\\", prefix + name + "\\", files);
        } else {
            std::string bytes;
            ReadWholeFile(folder + name, bytes);
            files[prefix + name] = bytes;
        }
    } while (FindNextFileA(find, &entry));
    FindClose(find);
}

void CollectValues(HKEY root, const std::string &path, std::map<std::string, std::string> &values)
{
    HKEY key;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    values[path + "\\"] = "";
    for (DWORD i = 0;; ++i) {
        char name[512];
        BYTE data[2048];
        DWORD nameLength = sizeof name, dataLength = sizeof data, type = 0;
        if (RegEnumValueA(key, i, name, &nameLength, nullptr, &type, data, &dataLength) != ERROR_SUCCESS)
            break;
        values[path + "\\" + name] = std::to_string(type) + ":" + std::string(reinterpret_cast<char *>(data), dataLength);
    }
    for (DWORD i = 0;; ++i) {
        char name[512];
        DWORD length = sizeof name;
        if (RegEnumKeyExA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        CollectValues(root, path + "\\" + name, values);
    }
    RegCloseKey(key);
}

std::string PerUserFolder()
{
    std::string install = InstallFolder();
    return install.substr(0, install.size() - std::string("tv\\").size());
}

Installation Snapshot()
{
    Installation now;
    CollectFiles(PerUserFolder(), "QTVN\\", now.files);
    CollectValues(HKEY_CURRENT_USER, kUserClasses, now.registry);
    CollectValues(HKEY_CURRENT_USER, kEntryKey, now.registry);
    return now;
}

std::string Describe(const Installation &before, const Installation &after)
{
    std::string text;
    for (const auto *side : {&before.files, &after.files}) {
        for (const auto &file : *side) {
            const auto &other = side == &before.files ? after.files : before.files;
            auto found = other.find(file.first);
            if (found == other.end())
                text += (side == &before.files ? "lost " : "added ") + file.first + "; ";
            else if (side == &before.files && found->second != file.second)
                text += "changed " + file.first + "; ";
        }
    }
    for (const auto *side : {&before.registry, &after.registry}) {
        for (const auto &value : *side) {
            const auto &other = side == &before.registry ? after.registry : before.registry;
            auto found = other.find(value.first);
            if (found == other.end())
                text += (side == &before.registry ? "lost " : "added ") + value.first + "; ";
            else if (side == &before.registry && found->second != value.second)
                text += "changed " + value.first + "; ";
        }
    }
    return text;
}

void ExpectUnchanged(const Installation &before)
{
    Installation after = Snapshot();
    EXPECT_TRUE(before == after) << Describe(before, after);
}

// Holds `path` open without sharing, as a program using it would; the file
// is made (empty) where there was none. The snapshot of the installation
// comes first: a file held so cannot be read.
win32::KernelHandle Hold(const std::string &path, Installation &before)
{
    CreateDirectoryA(PerUserFolder().c_str(), nullptr);
    CreateDirectoryA(InstallFolder().c_str(), nullptr);
    win32::KernelHandle made(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr));
    made.Close();
    before = Snapshot();
    return win32::KernelHandle(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
}

std::string Quoted(const std::string &text)
{
    return "\"" + text + "\"";
}

ProcessEnd RunSilent(const std::string &exe, const std::string &arguments, const std::string &folder)
{
    ChildProcess child;
    if (!child.Start(exe, arguments, folder)) {
        ADD_FAILURE() << child.StartFailure();
        return ProcessEnd();
    }
    return child.WaitForExit(kRunMs);
}

// How the machine looks before the failing run.
enum class Start { Nothing, OlderVersion };

class InstallerUpdate : public InstallerRun {
protected:
    // A copy of the program carrying `files`, installed silently.
    void MakeCopy(const std::string &copy, const std::vector<ForgedFile> &files)
    {
        ASSERT_TRUE(CopyWithPayload(program, copy, Compress(ForgeContainer(files, payload.mainFileName))));
    }

    // Puts the machine in the starting state: nothing, or an older version
    // whose every file differs from the one carried now.
    void Prepare(Start start)
    {
        RemoveInstallation(RegisteredSinceSetUp());
        if (start == Start::Nothing)
            return;
        std::vector<ForgedFile> older = CarriedAsForged();
        for (ForgedFile &file : older) {
            file.body += std::string("\0older version", 14);
            file.sizeLow = uint32_t(file.body.size());
        }
        std::string copy = scratch() + "older.exe";
        ASSERT_NO_FATAL_FAILURE(MakeCopy(copy, older));
        ASSERT_EQ(RunSilent(copy, "/S", scratch()), 0u);
        ASSERT_TRUE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
    }

    // The carried files with `component` replaced by a library that `stand`
    // names (a failing or a slow registration).
    std::vector<ForgedFile> WithComponent(const std::string &component, const char *stand)
    {
        std::string body;
        EXPECT_TRUE(ReadWholeFile(WinePath(stand), body));
        std::vector<ForgedFile> files = CarriedAsForged();
        for (ForgedFile &file : files) {
            if (file.name == component) {
                file.body = body;
                file.sizeLow = uint32_t(body.size());
            }
        }
        return files;
    }
};

const Start kStarts[] = {Start::Nothing, Start::OlderVersion};

const char *NameOf(Start start)
{
    return start == Start::Nothing ? "nothing installed" : "an older version installed";
}

// A carried file held open by another program: three retries, then the
// silent run gives up.
TEST_F(InstallerUpdate, AFileInUseAtEachCopyLeavesThePreviousInstallation)
{
    for (Start start : kStarts) {
        for (const CarriedFile &file : payload.files) {
            // The update library may stay in use: the run goes on without it.
            if (file.name == "QTVNUpdateInstall.dll")
                continue;
            SCOPED_TRACE(std::string(NameOf(start)) + ", in use: " + file.name);
            ASSERT_NO_FATAL_FAILURE(Prepare(start));
            Installation before;
            win32::KernelHandle held = Hold(InstallFolder() + file.name, before);
            ASSERT_TRUE(held.valid());
            EXPECT_EQ(RunSilent(program, "/S", scratch()), 2u);
            held.Close();
            ExpectUnchanged(before);
        }
    }
}

TEST_F(InstallerUpdate, AFailedRegistrationOfEachComponentLeavesThePreviousInstallation)
{
    for (Start start : kStarts) {
        for (const std::string &component : {payload.mainFileName, std::string("Vaso_QTVN.dll"),
                                             std::string("QTVNUpdateInstall.dll")}) {
            SCOPED_TRACE(std::string(NameOf(start)) + ", failing: " + component);
            ASSERT_NO_FATAL_FAILURE(Prepare(start));
            std::string copy = scratch() + "failing.exe";
            ASSERT_NO_FATAL_FAILURE(MakeCopy(copy, WithComponent(component, FAILING_COMPONENT)));
            Installation before = Snapshot();
            EXPECT_EQ(RunSilent(copy, "/S", scratch()), 2u);
            ExpectUnchanged(before);
        }
    }
}

// The dialog stopped by the user while it copies: Cancel, the close box, or
// Abort in the prompt about a file in use.
TEST_F(InstallerUpdate, CancelCloseAndAbortWhileCopyingLeaveThePreviousInstallation)
{
    struct Stop {
        const char *name;
        UINT message;
        WPARAM wParam;
    };
    const Stop stops[] = {
        {"Cancel", WM_COMMAND, MAKEWPARAM(IDC_CANCEL, BN_CLICKED)},
        {"close box", WM_CLOSE, 0},
    };
    const std::string second = payload.files[1].name;
    for (Start start : kStarts) {
        for (const Stop &stop : stops) {
            SCOPED_TRACE(std::string(NameOf(start)) + ", " + stop.name);
            ASSERT_NO_FATAL_FAILURE(Prepare(start));
            Installation before = Snapshot();
            ChildProcess child;
            ASSERT_TRUE(child.Start(program, "", scratch())) << child.StartFailure();
            HWND dialog = WaitForMainDialog(child.id(), kWindowMs);
            ASSERT_NE(dialog, nullptr) << "the program " << child.WaitForExit(0);
            // The worker waits 100 ms after each copy: time enough to stop it there.
            bool stopped = false;
            for (DWORD begin = GetTickCount(); !stopped && GetTickCount() - begin < kRunMs && child.Running();) {
                if (ItemText(dialog, IDC_STATUS).find(L"\\" + Widen(second)) != std::wstring::npos) {
                    PostMessageA(dialog, stop.message, stop.wParam, 0);
                    stopped = true;
                }
            }
            ASSERT_TRUE(stopped);
            EXPECT_EQ(child.WaitForExit(kRunMs), 0u);
            ExpectUnchanged(before);
        }
        SCOPED_TRACE(std::string(NameOf(start)) + ", Abort");
        ASSERT_NO_FATAL_FAILURE(Prepare(start));
        Installation before;
        win32::KernelHandle held = Hold(InstallFolder() + second, before);
        ASSERT_TRUE(held.valid());
        ChildProcess child;
        ASSERT_TRUE(child.Start(program, "", scratch())) << child.StartFailure();
        HWND prompt = WaitForMessageBox(child.id(), kWindowMs);
        ASSERT_NE(prompt, nullptr) << "the program " << child.WaitForExit(0);
        ASSERT_TRUE(AnswerBox(prompt, IDABORT, kRunMs));
        EXPECT_EQ(child.WaitForExit(kRunMs), 0u);
        held.Close();
        ExpectUnchanged(before);
    }
}

// Neither box ticked while the dialog works (Install unticked, or UnInstall
// in a /u run): nothing is finished. The run goes back as after a cancel,
// the downloaded installer stays, and the log says so.
TEST_F(InstallerUpdate, NeitherBoxTickedLeavesTheInstallationAndTheDownload)
{
    struct Untick {
        const char *arguments;
        int box;
    };
    const Untick unticks[] = {{"", IDC_INSTALL}, {"/u", IDC_UNINSTALL}};
    for (Start start : kStarts) {
        for (const Untick &untick : unticks) {
            SCOPED_TRACE(std::string(NameOf(start)) + ", arguments [" + untick.arguments + "]");
            ASSERT_NO_FATAL_FAILURE(Prepare(start));
            Installation before = Snapshot();
            const std::string log = scratch() + "neither.log";
            DeleteFileA(log.c_str());
            ChildProcess child;
            ASSERT_TRUE(child.Start(program, std::string(untick.arguments) + " " + Quoted("/LOG=" + log), scratch()))
                << child.StartFailure();
            HWND dialog = WaitForMainDialog(child.id(), kWindowMs);
            ASSERT_NE(dialog, nullptr) << "the program " << child.WaitForExit(0);
            DWORD_PTR ignored = 0;
            // The worker checks for a stop every 100 ms: it is still at work.
            ASSERT_TRUE(SendMessageTimeoutA(GetDlgItem(dialog, untick.box), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 2000,
                                            &ignored));
            ProcessEnd end;
            std::vector<std::wstring> boxes = AnswerBoxesUntilExit(child, kRunMs, &end);
            EXPECT_EQ(end, 0u);
            EXPECT_TRUE(boxes.empty()) << Narrow(boxes.front());
            ExpectUnchanged(before);
            EXPECT_NE(GetFileAttributesA(program.c_str()), INVALID_FILE_ATTRIBUTES) << "the download was removed";
            std::string text;
            ASSERT_TRUE(ReadWholeFile(log, text));
            EXPECT_NE(text.find("neither Install nor UnInstall ticked: nothing finished"), std::string::npos) << text;
            EXPECT_EQ(text.find("unregistered "), std::string::npos) << text;
        }
    }
}

// An entry whose uninstaller is gone (a run ended before it removed the
// entry): the next run of any kind, even one refused, removes it and says
// so; an entry whose uninstaller is there stays.
TEST_F(InstallerUpdate, AnEntryNamingAMissingUninstallerIsRemovedByTheNextRun)
{
    for (bool keptInstallerThere : {true, false}) {
        SCOPED_TRACE(keptInstallerThere ? "uninstaller there" : "uninstaller gone");
        ASSERT_NO_FATAL_FAILURE(Prepare(Start::OlderVersion));
        if (!keptInstallerThere) {
            ASSERT_TRUE(DeleteFileA(KeptInstaller().c_str()));
        }
        const std::string log = scratch() + "stale.log";
        EXPECT_EQ(RunSilent(program, "/S /x " + Quoted("/LOG=" + log), scratch()), 5u);
        EXPECT_EQ(KeyExists(HKEY_CURRENT_USER, kEntryKey), keptInstallerThere);
        std::string text;
        ASSERT_TRUE(ReadWholeFile(log, text));
        EXPECT_EQ(text.find("named the missing uninstaller " + KeptInstaller()) != std::string::npos,
                  !keptInstallerThere)
            << text;
    }
}

// A run killed part-way: the next run of any kind, even one refused for its
// command line, first puts the previous installation back.
TEST_F(InstallerUpdate, AKilledUpdateIsRolledBackByTheNextRun)
{
    std::string slow = scratch() + "slow.exe";
    ASSERT_NO_FATAL_FAILURE(MakeCopy(slow, WithComponent("Vaso_QTVN.dll", SLOW_COMPONENT)));
    struct Phase {
        const char *name;
        // The log line whose start marks the phase.
        std::string line;
    };
    const Phase phases[] = {
        {"copying", "copied " + payload.files[1].name},
        {"registering", "registered " + InstallFolder() + payload.mainFileName},
    };
    for (const Phase &phase : phases) {
        SCOPED_TRACE(phase.name);
        ASSERT_NO_FATAL_FAILURE(Prepare(Start::OlderVersion));
        Installation before = Snapshot();
        std::string log = scratch() + "killed.log";
        DeleteFileA(log.c_str());
        ChildProcess child;
        ASSERT_TRUE(child.Start(slow, "/S " + Quoted("/LOG=" + log), scratch())) << child.StartFailure();
        bool reached = false;
        for (DWORD begin = GetTickCount(); !reached && GetTickCount() - begin < kRunMs && child.Running();) {
            std::string text;
            reached = ReadWholeFile(log, text) && text.find(phase.line) != std::string::npos;
        }
        ASSERT_TRUE(reached);
        ASSERT_TRUE(child.Kill());
        EXPECT_FALSE(before == Snapshot()) << "the kill came after the run had ended";

        std::string recoveryLog = scratch() + "recovery.log";
        EXPECT_EQ(RunSilent(program, "/S /x " + Quoted("/LOG=" + recoveryLog), scratch()), 5u);
        ExpectUnchanged(before);
        std::string text;
        ASSERT_TRUE(ReadWholeFile(recoveryLog, text));
        EXPECT_NE(text.find("recovery: done"), std::string::npos) << text;
    }
}

// An update killed while registering, then the entry's own quiet uninstall,
// run from the kept installer: its recovery never has to write over the
// file it runs from, so it completes, and the uninstall removes everything.
TEST_F(InstallerUpdate, TheEntrysUninstallerRecoversAKilledUpdateAndRemovesEverything)
{
    std::string slow = scratch() + "slow.exe";
    ASSERT_NO_FATAL_FAILURE(MakeCopy(slow, WithComponent("Vaso_QTVN.dll", SLOW_COMPONENT)));
    ASSERT_NO_FATAL_FAILURE(Prepare(Start::OlderVersion));
    std::string log = scratch() + "killed.log";
    ChildProcess child;
    ASSERT_TRUE(child.Start(slow, "/S " + Quoted("/LOG=" + log), scratch())) << child.StartFailure();
    const std::string registering = "registered " + InstallFolder() + payload.mainFileName;
    bool reached = false;
    for (DWORD begin = GetTickCount(); !reached && GetTickCount() - begin < kRunMs && child.Running();) {
        std::string text;
        reached = ReadWholeFile(log, text) && text.find(registering) != std::string::npos;
    }
    ASSERT_TRUE(reached);
    ASSERT_TRUE(child.Kill());

    std::string uninstallLog = scratch() + "uninstall.log";
    EXPECT_EQ(RunSilent(KeptInstaller(), "/u /S " + Quoted("/LOG=" + uninstallLog), scratch()), 0u);
    std::string text;
    ASSERT_TRUE(ReadWholeFile(uninstallLog, text));
    EXPECT_NE(text.find("recovery: done"), std::string::npos) << text;
    WaitForSelfRemoval();
    EXPECT_EQ(GetFileAttributesA(PerUserFolder().c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
}

// The entry's quiet command, run exactly as the registry holds it, once the
// downloaded installer is gone: everything of ours goes, and the folder the
// download was in keeps all else it held.
TEST_F(InstallerUpdate, TheEntryUninstallsWithTheDownloadDeleted)
{
    ASSERT_EQ(RunSilent(program, "/S", scratch()), 0u);
    ASSERT_TRUE(DeleteFileA(program.c_str()));
    std::vector<std::string> downloads = FilesIn(scratch());
    RegistryValue quiet = ReadValue(HKEY_CURRENT_USER, kEntryKey, "QuietUninstallString");
    ASSERT_TRUE(quiet.present);
    std::string command = quiet.bytes.c_str();

    ChildProcess uninstall;
    ASSERT_TRUE(uninstall.StartCommandLine(command, scratch())) << uninstall.StartFailure();
    EXPECT_EQ(uninstall.WaitForExit(kRunMs), 0u);

    // The self-removal takes the moved uninstaller a moment after it ends.
    // Only this run's copy counts: the temporary folder outlives test runs.
    WaitForSelfRemoval();
    EXPECT_EQ(GetFileAttributesA(PerUserFolder().c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
    const std::string moved = TempFolder() + "plugsetup-uninstall-" + std::to_string(uninstall.id()) + ".exe";
    EXPECT_EQ(GetFileAttributesA(moved.c_str()), INVALID_FILE_ATTRIBUTES) << moved << " stayed";
    EXPECT_EQ(FilesIn(scratch()), downloads);
}

// One of our files in use while a silent uninstall runs: its copy step does
// not stop it; everything else goes, the classes and the entry included,
// and the log names what remains.
TEST_F(InstallerUpdate, AnUninstallWithAFileInUseRemovesAllElse)
{
    ASSERT_EQ(RunSilent(program, "/S", scratch()), 0u);
    std::string held = InstallFolder() + "Vaso_QTVN.dll";
    // As a program that loaded it holds it: it can be read, not replaced or deleted.
    win32::KernelHandle open(CreateFileA(held.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(open.valid());
    std::string log = scratch() + "in use.log";
    EXPECT_EQ(RunSilent(KeptInstaller(), "/u /S " + Quoted("/LOG=" + log), scratch()), 3u);
    open.Close();

    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
    std::vector<std::string> texts = TextValuesBelow(HKEY_CURRENT_USER, kUserClasses);
    for (const std::string &text : texts)
        EXPECT_EQ(text.find(Lower(InstallFolder())), std::string::npos) << text << " still registered";
    std::map<std::string, std::string> left;
    CollectFiles(PerUserFolder(), "QTVN\\", left);
    EXPECT_EQ(left.count("QTVN\\tv\\Vaso_QTVN.dll"), 1u);
    EXPECT_EQ(left.count("QTVN\\tv\\" + payload.mainFileName), 0u);
    std::string text;
    ASSERT_TRUE(ReadWholeFile(log, text));
    EXPECT_NE(text.find("could not remove " + held), std::string::npos) << text;
    EXPECT_NE(text.find("exit code 3"), std::string::npos) << text;

    // An incomplete uninstall keeps its moved copy; it goes with the test.
    const std::string movedTo = "moved out of the installation to ";
    const size_t at = text.find(movedTo);
    ASSERT_NE(at, std::string::npos) << text;
    const size_t from = at + movedTo.size();
    EXPECT_TRUE(DeleteFileW(Widen(text.substr(from, text.find_first_of("\r\n", from) - from), CP_UTF8).c_str()));
}

}  // namespace

// The dialog read by a screen reader while a slow registration holds the run:
// the bar named by the status line before it, the buttons by their texts and
// reachable with Tab, and each change of the status line announced.
TEST_F(InstallerUpdate, TheDialogIsNamedForScreenReadersAndAnnouncesItsStatus)
{
    ASSERT_NO_FATAL_FAILURE(Prepare(Start::Nothing));
    std::string slow = scratch() + "slow.exe";
    ASSERT_NO_FATAL_FAILURE(MakeCopy(slow, WithComponent("Vaso_QTVN.dll", SLOW_COMPONENT)));
    accessible_reader::ComApartment com;
    ASSERT_TRUE(com.started());
    ChildProcess child;
    ASSERT_TRUE(child.Start(slow, "", scratch())) << child.StartFailure();
    accessible_reader::EventRecorder recorder(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, child.id());
    HWND dialog = WaitForMainDialog(child.id(), kWindowMs);
    ASSERT_NE(dialog, nullptr) << "the program " << child.WaitForExit(0);
    // The registration of the slow component holds the run for seconds.
    ASSERT_TRUE(recorder.WaitFor(EVENT_OBJECT_NAMECHANGE, GetDlgItem(dialog, IDC_STATUS)))
        << "the status line's changes are announced";
    auto bar = accessible_reader::ClientObject(GetDlgItem(dialog, IDC_PROGRESS));
    ASSERT_TRUE(bar);
    EXPECT_EQ(ROLE_SYSTEM_PROGRESSBAR, accessible_reader::Role(bar));
    EXPECT_FALSE(accessible_reader::Name(bar).empty()) << "the bar is named by the status line";
    EXPECT_FALSE(accessible_reader::Name(accessible_reader::ClientObject(GetDlgItem(dialog, IDC_STATUS))).empty());
    for (int id : {IDC_OK, IDC_CANCEL, IDC_INSTALL, IDC_UNINSTALL}) {
        auto button = accessible_reader::ClientObject(GetDlgItem(dialog, id));
        EXPECT_EQ(ItemText(dialog, id), accessible_reader::Name(button)) << id;
        EXPECT_FALSE(accessible_reader::Name(button).empty()) << id;
        EXPECT_TRUE(GetWindowLongW(GetDlgItem(dialog, id), GWL_STYLE) & WS_TABSTOP) << id;
    }
    EXPECT_EQ(child.WaitForExit(kRunMs), 0u);
}
