// plugsetup.exe run as a user would run it: it unpacks, copies, registers
// per user and writes its uninstall entry, shows its progress, refuses
// damaged payloads cleanly and always ends with exit code 0; and run as an
// administrator would, with /S: no window, an exit code, and a log.
#include "installer_config.h"
#include "run_fixture.h"

#include "merge_data_file.h"
#include "gdi_objects.h"
#include "system_handles.h"

#include <commctrl.h>

#include <algorithm>

using namespace plugsetup;

namespace {

// KiB of the carried files, as the entry's "EstimatedSize" counts them.
DWORD CarriedKiB(const std::vector<ForgedFile> &files)
{
    unsigned long long bytes = 0;
    for (const ForgedFile &file : files)
        bytes += file.sizeLow;
    return DWORD((bytes + 1023) / 1024);
}

std::string DwordBytes(DWORD value)
{
    return std::string(reinterpret_cast<const char *>(&value), sizeof value);
}

void ExpectUninstallEntry(const std::string &path, DWORD carriedKiB)
{
    struct Expected {
        const char *name;
        DWORD type;
        std::string bytes;
    };
    const std::string one("\x01\x00\x00\x00", 4);
    const Expected values[] = {
        {"DisplayName", REG_SZ, "QTVNBox Uninstall"},
        {"DisplayIcon", REG_SZ, "\"" + path + ",-0\""},
        {"UninstallString", REG_SZ, "\"" + path + "\" /u"},
        {"Publisher", REG_SZ, "QTVN"},
        {"URLInfoAbout", REG_SZ, PLUGSETUP_PUBLISHER_URL},
        {"NoModify", REG_DWORD, one},
        {"NoRepair", REG_DWORD, one},
        {"QuietUninstallString", REG_SZ, "\"" + path + "\" /u /S"},
        {"DisplayVersion", REG_SZ, PLUGSETUP_PLUGIN_VERSION},
        {"InstallLocation", REG_SZ, InstallFolder()},
        {"EstimatedSize", REG_DWORD, DwordBytes(carriedKiB)},
    };
    for (const Expected &expected : values) {
        RegistryValue value = ReadValue(HKEY_CURRENT_USER, kEntryKey, expected.name);
        ASSERT_TRUE(value.present) << expected.name;
        EXPECT_EQ(value.type, expected.type) << expected.name;
        if (expected.type == REG_SZ) {
            // Stored with its terminator. Wine would add a missing one, so
            // the count itself is checked in the unit tests.
            EXPECT_EQ(value.storedBytes, 2 * (expected.bytes.size() + 1)) << expected.name;
            EXPECT_EQ(value.bytes, expected.bytes + std::string(1, '\0')) << expected.name;
        } else {
            EXPECT_EQ(value.storedBytes, expected.bytes.size()) << expected.name;
            EXPECT_EQ(value.bytes, expected.bytes) << expected.name;
        }
    }
}

void ExpectInstalledFiles(const Payload &payload)
{
    for (const CarriedFile &file : payload.files) {
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(InstallFolder() + file.name, bytes)) << file.name;
        EXPECT_TRUE(bytes == file.bytes) << file.name << " differs from the carried file";
        // The recorded stamp survives the extraction and the copy.
        WIN32_FILE_ATTRIBUTE_DATA data;
        ASSERT_TRUE(GetFileAttributesExA((InstallFolder() + file.name).c_str(), GetFileExInfoStandard, &data));
        EXPECT_EQ(CompareFileTime(&data.ftLastWriteTime, &file.lastWriteTime), 0) << file.name;
    }
}

// Whether a class below HKCU\Software\Classes names the installed file.
bool RegisteredPerUser(const std::string &fileName)
{
    std::string installed = Lower(InstallFolder() + fileName);
    std::vector<std::string> texts = TextValuesBelow(HKEY_CURRENT_USER, kUserClasses);
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string &text) { return text.find(installed) != std::string::npos; });
}

// The three components the finishing registers; the player control's own
// library is carried beside it but registers nothing.
std::vector<std::string> Components(const Payload &payload)
{
    return {payload.mainFileName, "Vaso_QTVN.dll", "QTVNUpdateInstall.dll"};
}

bool IsSubsequence(const std::vector<std::string> &part, const std::vector<std::string> &whole)
{
    auto at = whole.begin();
    for (const std::string &item : part) {
        at = std::find(at, whole.end(), item);
        if (at == whole.end())
            return false;
        ++at;
    }
    return true;
}

std::string Join(const std::vector<std::string> &items)
{
    std::string out;
    for (const std::string &item : items)
        out += "[" + item + "] ";
    return out;
}

void AppendChanged(std::vector<std::string> &seen, const std::string &value)
{
    if (seen.empty() || seen.back() != value)
        seen.push_back(value);
}

TEST_F(InstallerRun, PlainRunInstallsRegistersPerUserAndWritesTheEntry)
{
    std::vector<std::string> tempBefore = FilesIn(TempFolder());
    ChildProcess child;
    ASSERT_TRUE(child.Start(program, "", scratch())) << child.StartFailure();
    EXPECT_EQ(child.WaitForExit(kRunMs), 0u);
    EXPECT_EQ(FilesIn(TempFolder()), tempBefore) << "temporary files left behind";

    ExpectInstalledFiles(payload);
    for (const std::string &component : Components(payload))
        EXPECT_TRUE(RegisteredPerUser(component)) << component << " not registered per user";
    std::vector<std::string> machineTexts = TextValuesBelow(HKEY_LOCAL_MACHINE, "Software\\Classes\\CLSID");
    for (const CarriedFile &file : payload.files) {
        std::string installed = Lower(InstallFolder() + file.name);
        auto mentions = [&](const std::string &text) { return text.find(installed) != std::string::npos; };
        EXPECT_FALSE(std::any_of(machineTexts.begin(), machineTexts.end(), mentions))
            << file.name << " registered for the machine";
    }
    ExpectUninstallEntry(KeptInstaller(), CarriedKiB(CarriedAsForged()));
}

TEST_F(InstallerRun, StatusLineAndBarFollowTheRun)
{
    ChildProcess child;
    ASSERT_TRUE(child.Start(program, "", scratch())) << child.StartFailure();
    HWND dialog = WaitForMainDialog(child.id(), kWindowMs);
    ASSERT_NE(dialog, nullptr) << "the program " << child.WaitForExit(0);
    std::vector<std::string> statuses, percents, bars;
    // Read until the dialog goes: on a slow machine its controls are seen
    // destroyed one by one, and a text read from one already gone is empty.
    const HWND statusLine = GetDlgItem(dialog, 1202), percentText = GetDlgItem(dialog, 1201),
               bar = GetDlgItem(dialog, 1200);
    while (child.Running()) {
        std::string status = Narrow(WindowText(statusLine));
        std::string percent = Narrow(WindowText(percentText));
        DWORD_PTR position = 0;
        bool read = SendMessageTimeoutA(bar, PBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 2000, &position);
        if (!child.Running() || !read || !IsWindow(statusLine) || !IsWindow(percentText))
            break;
        AppendChanged(statuses, status);
        AppendChanged(percents, percent);
        AppendChanged(bars, std::to_string(position));
    }
    EXPECT_EQ(child.WaitForExit(kRunMs), 0u);

    unsigned n = unsigned(payload.files.size());
    std::vector<std::string> perFile;
    for (unsigned i = 1; i <= n; ++i)
        perFile.push_back(std::to_string(long(double(i) / double(n) * 100.0)));

    std::vector<std::string> allStatuses = {"QTVN Web Player Install", "Preparing data file...",
                                            "Extracting file information...", "Decompress merge data file...", "",
                                            "Initialize file information...", "Extracting file information...", ""};
    std::vector<std::string> lastingStatuses = {"Preparing data file...", "Extracting file information..."};
    for (const CarriedFile &file : payload.files) {
        allStatuses.push_back("Copying ...\\" + file.name);
        lastingStatuses.push_back("Copying ...\\" + file.name);
    }
    allStatuses.push_back("Update completed.");
    allStatuses.push_back("All files successfully ready.");

    // Every step is shown in order; those followed by a cancellation check
    // last 100 ms and cannot be missed. The range starts at 1, so the bar
    // shows position 0 as 1 once the range is set.
    std::vector<std::string> allBars = {"0", "1", "25", "50", "75", "100", "1"};
    std::vector<std::string> lastingBars = {"25", "50", "100"};
    for (int phase = 0; phase < 2; ++phase) {
        allBars.insert(allBars.end(), perFile.begin(), perFile.end());
        lastingBars.insert(lastingBars.end(), perFile.begin(), perFile.end());
        if (phase == 0)
            allBars.push_back("1");
    }
    allBars.insert(allBars.end(), {"50", "100", "1"});
    lastingBars.push_back("50");
    // The template's "0%" beside the empty bar, emptied at the start and at
    // the end.
    std::vector<std::string> allPercents = {"0%", ""};
    for (auto bar = allBars.begin() + 2; bar != allBars.end() - 1; ++bar)
        allPercents.push_back(*bar == "1" ? "0%" : *bar + "%");
    allPercents.push_back("");
    std::vector<std::string> lastingPercents;
    for (const std::string &bar : lastingBars)
        lastingPercents.push_back(bar + "%");

    EXPECT_TRUE(IsSubsequence(statuses, allStatuses)) << Join(statuses);
    EXPECT_TRUE(IsSubsequence(lastingStatuses, statuses)) << Join(statuses);
    EXPECT_TRUE(IsSubsequence(bars, allBars)) << Join(bars);
    EXPECT_TRUE(IsSubsequence(lastingBars, bars)) << Join(bars);
    EXPECT_TRUE(IsSubsequence(percents, allPercents)) << Join(percents);
    EXPECT_TRUE(IsSubsequence(lastingPercents, percents)) << Join(percents);
}

TEST_F(InstallerRun, SwitchAFinishesTwiceAndLeavesOneEntry)
{
    RunWithoutBoxes(program, "-a");
    ExpectInstalledFiles(payload);
    ExpectUninstallEntry(KeptInstaller(), CarriedKiB(CarriedAsForged()));
}

TEST_F(InstallerRun, SwitchUChecksUnInstallAndRemovesTheEntry)
{
    {
        ChildProcess install;
        ASSERT_TRUE(install.Start(program, "", scratch())) << install.StartFailure();
        ASSERT_EQ(install.WaitForExit(kRunMs), 0u);
        ASSERT_TRUE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
        ASSERT_TRUE(RegisteredPerUser(payload.mainFileName));
    }
    ChildProcess child;
    ASSERT_TRUE(child.Start(program, "/U", scratch())) << child.StartFailure();
    HWND dialog = WaitForMainDialog(child.id(), kWindowMs);
    ASSERT_NE(dialog, nullptr) << "the program " << child.WaitForExit(0);
    HWND uninstallBox = GetDlgItem(dialog, 1191);
    // Ticked from the start: the dialog reads as the run it is.
    DWORD_PTR atStart = BST_UNCHECKED, installAtStart = BST_CHECKED;
    SendMessageTimeoutA(uninstallBox, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &atStart);
    SendMessageTimeoutA(GetDlgItem(dialog, 1190), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &installAtStart);
    EXPECT_EQ(atStart, DWORD_PTR(BST_CHECKED));
    EXPECT_EQ(installAtStart, DWORD_PTR(BST_UNCHECKED));
    bool sawUninstallChecked = false;
    std::vector<std::string> statusesAtBoxes;
    std::vector<bool> entryAtBoxes;
    std::vector<HWND> answered;
    DWORD start = GetTickCount();
    DWORD lastBoxSearch = start;
    // One query kept pending at all times: the box changes just before the
    // finishing, which may last only a few milliseconds.
    while (child.Running() && GetTickCount() - start < kRunMs) {
        DWORD_PTR state = BST_UNCHECKED;
        if (SendMessageTimeoutA(uninstallBox, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 500, &state) && state == BST_CHECKED)
            sawUninstallChecked = true;
        if (GetTickCount() - lastBoxSearch < 50)
            continue;
        lastBoxSearch = GetTickCount();
        // The uninstaller reports its outcome in boxes of its own.
        for (HWND box : ProcessDialogs(child.id())) {
            if (IsMessageBox(box) && !std::count(answered.begin(), answered.end(), box)) {
                answered.push_back(box);
                // While the last box shows, the entry is already gone.
                entryAtBoxes.push_back(KeyExists(HKEY_CURRENT_USER, kEntryKey));
                statusesAtBoxes.push_back(Narrow(ItemText(dialog, 1202)));
                PostMessageW(FindWindowExA(box, nullptr, "Button", nullptr), BM_CLICK, 0, 0);
            }
        }
    }
    EXPECT_EQ(child.WaitForExit(kRunMs), 0u);
    WaitForSelfRemoval();
    EXPECT_TRUE(sawUninstallChecked);
    ASSERT_EQ(entryAtBoxes.size(), 1u);
    EXPECT_FALSE(entryAtBoxes[0]) << "the entry outlived the files while the outcome box showed";
    EXPECT_EQ(statusesAtBoxes[0], "Uninstall completed.");
    // The uninstall finishing ran, not the install one: the support
    // libraries are gone and so is the entry.
    for (const char *helper : {"Vaso_QTVN.dll", "QTVNUpdateInstall.dll"})
        EXPECT_EQ(GetFileAttributesA((InstallFolder() + helper).c_str()), INVALID_FILE_ATTRIBUTES) << helper;
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
    // The uninstaller unregisters the player control, the finishing the other two.
    for (const std::string &component : Components(payload))
        EXPECT_FALSE(RegisteredPerUser(component)) << component << " still registered";
}

struct DamagedCase {
    const char *kind;
    std::string payload;
    std::string message;
};

std::vector<DamagedCase> DamagedCases()
{
    std::string body(64, 'x');
    std::vector<ForgedFile> tooMany;
    for (uint32_t i = 0; i <= kMostRecords; ++i)
        tooMany.push_back({"f" + std::to_string(i) + ".dll", 1, "x"});
    return {
        {"not zlib", "this is not a zlib stream at all", "Fail to decompress the data, extracting process aborted!"},
        {"no files", Compress(ForgeContainer({}, "")), "No file require to extract, process aborted!"},
        {"zero size",
         Compress(ForgeContainer({{"first.dll", 64, body}, {"second.dll", 0, ""}, {"third.dll", 64, body}}, "first.dll")),
         "Invalid data file size, extracting process aborted!"},
        {"body past the end", Compress(ForgeContainer({{"first.dll", 64, body}, {"second.dll", 4096, body}}, "first.dll")),
         MergeCheckMessage(MergeCheck::BodyOutsideImage)},
        {"name with a path", Compress(ForgeContainer({{"first.dll", 64, body}, {"..\\evil.dll", 64, body}}, "first.dll")),
         MergeCheckMessage(MergeCheck::NameNotBare)},
        {"a megabyte past the declared end",
         Compress(ForgeContainer({{"first.dll", 64, body}}, "first.dll") + std::string(1 << 20, '\0')),
         MergeCheckMessage(MergeCheck::LongerThanDeclared)},
        {"one name in two letter cases",
         Compress(ForgeContainer({{"first.dll", 64, body}, {"FIRST.DLL", 64, body}}, "first.dll")),
         MergeCheckMessage(MergeCheck::DuplicateName)},
        {"a device name", Compress(ForgeContainer({{"first.dll", 64, body}, {"nul.dll", 64, body}}, "first.dll")),
         MergeCheckMessage(MergeCheck::NameReservedDevice)},
        {"a control character",
         Compress(ForgeContainer({{"first.dll", 64, body}, {"a\x01.dll", 64, body}}, "first.dll")),
         MergeCheckMessage(MergeCheck::NameForbiddenCharacter)},
        {"a trailing dot", Compress(ForgeContainer({{"first.dll", 64, body}, {"first.dll.", 64, body}}, "first.dll")),
         MergeCheckMessage(MergeCheck::NameTrailingDotOrBlank)},
        {"more records than a plug-in carries", Compress(ForgeContainer(tooMany, "f0.dll")),
         MergeCheckMessage(MergeCheck::TooManyFiles)},
    };
}

// The older, differently named player control in the system's folders.
std::vector<std::string> OldPlayerControls()
{
    char system[MAX_PATH], windows[MAX_PATH];
    GetSystemDirectoryA(system, MAX_PATH);
    GetWindowsDirectoryA(windows, MAX_PATH);
    return {std::string(system) + "\\QTVNZebPlayer.ocx", std::string(windows) + "\\QTVNZebPlayer.ocx"};
}

TEST_F(InstallerRun, DamagedPayloadsAreRefusedAndRolledBack)
{
    std::string tempFolder = TempFolder();
    int caseNumber = 0;
    for (const DamagedCase &damaged : DamagedCases()) {
        SCOPED_TRACE(damaged.kind);
        // A program file of its own: the one the previous case ran may still
        // be held while that process is torn down.
        std::string copy = scratch() + "damaged-" + std::to_string(++caseNumber) + ".exe";
        ASSERT_TRUE(CopyWithPayload(program, copy, damaged.payload));
        for (const std::string &old : OldPlayerControls())
            ASSERT_TRUE(WriteWholeFile(old, "old control"));
        std::vector<std::string> tempBefore = FilesIn(tempFolder);

        ChildProcess child;
        ASSERT_TRUE(child.Start(copy, "", scratch())) << child.StartFailure();
        HWND box = WaitForMessageBox(child.id(), kWindowMs);
        ASSERT_NE(box, nullptr) << "the program " << child.WaitForExit(0);
        EXPECT_EQ(Narrow(WindowText(box)), "QTVN Player Installer V1.0");
        EXPECT_EQ(Narrow(MessageBoxText(box)), damaged.message);
        ASSERT_TRUE(AnswerBox(box, IDOK, kRunMs));
        EXPECT_EQ(child.WaitForExit(kRunMs), 0u);

        EXPECT_EQ(FilesIn(tempFolder), tempBefore);
        EXPECT_TRUE(FilesIn(InstallFolder()).empty()) << Join(FilesIn(InstallFolder()));
        EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
        // Removed only once a payload is accepted and its install committed.
        for (const std::string &old : OldPlayerControls()) {
            EXPECT_NE(GetFileAttributesA(old.c_str()), INVALID_FILE_ATTRIBUTES) << old;
            DeleteFileA(old.c_str());
        }
    }
}

// Windows names files without regard to letter case: a main component named
// in another case than its record is the carried one, and is registered.
TEST_F(InstallerRun, MainComponentNamedInAnotherLetterCaseIsRegistered)
{
    std::vector<ForgedFile> files = CarriedAsForged();
    std::string copy = scratch() + "lower.exe";
    ASSERT_TRUE(CopyWithPayload(program, copy, Compress(ForgeContainer(files, Lower(payload.mainFileName)))));
    RunWithoutBoxes(copy, "");
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
    std::vector<std::string> userTexts = TextValuesBelow(HKEY_CURRENT_USER, kUserClasses);
    const std::string main = Lower(InstallFolder() + payload.mainFileName);
    EXPECT_TRUE(std::any_of(userTexts.begin(), userTexts.end(),
                            [&](const std::string &text) { return text.find(main) != std::string::npos; }))
        << "the main component is not registered";
}

struct BoxChoice {
    int clicked;
    const char *what;
};

TEST_F(InstallerRun, TheBoxesAreReadWhenOkArrives)
{
    // Checking UnInstall unchecks Install, and the uninstall finishing runs.
    // (Neither box ticked finishes nothing: the update suite.)
    const BoxChoice choices[] = {{1191, "UnInstall checked"}};
    for (const BoxChoice &choice : choices) {
        SCOPED_TRACE(choice.what);
        // A copy of its own: a complete uninstall removes the program file.
        std::string copy = scratch() + "choice-" + std::to_string(choice.clicked) + ".exe";
        ASSERT_TRUE(CopyFileA(program.c_str(), copy.c_str(), FALSE));
        ChildProcess child;
        ASSERT_TRUE(child.Start(copy, "", scratch())) << child.StartFailure();
        HWND dialog = WaitForMainDialog(child.id(), kWindowMs);
        ASSERT_NE(dialog, nullptr) << "the program " << child.WaitForExit(0);
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(GetDlgItem(dialog, choice.clicked), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 2000, &ignored);
        DWORD_PTR install = BST_CHECKED;
        SendMessageTimeoutA(GetDlgItem(dialog, 1190), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &install);
        EXPECT_EQ(install, DWORD_PTR(BST_UNCHECKED));
        ProcessEnd end;
        AnswerBoxesUntilExit(child, kRunMs, &end);
        EXPECT_EQ(end, 0u);
        WaitForSelfRemoval();
        EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
        for (const char *helper : {"Vaso_QTVN.dll", "QTVNUpdateInstall.dll"})
            EXPECT_EQ(GetFileAttributesA((InstallFolder() + helper).c_str()), INVALID_FILE_ATTRIBUTES) << helper;
    }
}

TEST_F(InstallerRun, OkOrCancelWhileWorkingEndTheRunWithCodeZero)
{
    for (int button : {1189, 1192}) {
        SCOPED_TRACE(button);
        ChildProcess child;
        ASSERT_TRUE(child.Start(program, "", scratch())) << child.StartFailure();
        HWND dialog = WaitForMainDialog(child.id(), kWindowMs);
        ASSERT_NE(dialog, nullptr) << "the program " << child.WaitForExit(0);
        PressButton(dialog, button);
        EXPECT_EQ(child.WaitForExit(kRunMs), 0u);
        // Nothing was finished: the worker had not recorded the components.
        EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
    }
}

TEST_F(InstallerRun, EnterAndEscDoNothing)
{
    ChildProcess child;
    ASSERT_TRUE(child.Start(program, "", scratch())) << child.StartFailure();
    HWND dialog = WaitForMainDialog(child.id(), kWindowMs);
    ASSERT_NE(dialog, nullptr) << "the program " << child.WaitForExit(0);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    // The run goes on to its end and finishes the install.
    EXPECT_EQ(child.WaitForExit(kRunMs), 0u);
    ExpectUninstallEntry(KeptInstaller(), CarriedKiB(CarriedAsForged()));
}

struct LockedCase {
    const char *fileName;
    int answer;  // 0: no prompt expected
    bool expectEntry;
    bool expectNewContent;
};

TEST_F(InstallerRun, ReplacingAFileInUseAsksTheUser)
{
    const std::string mainName = payload.mainFileName;
    const LockedCase cases[] = {
        // The ignored file is no component: its registration fails and the
        // install is rolled back.
        {mainName.c_str(), IDIGNORE, false, false},
        {mainName.c_str(), IDRETRY, true, true},
        {mainName.c_str(), IDABORT, false, false},
        // The update library may stay in use: no prompt, the old copy stays.
        {"QTVNUpdateInstall.dll", 0, true, false},
    };
    std::string olderUpdateLibrary;
    for (const CarriedFile &file : payload.files) {
        if (file.name == "QTVNUpdateInstall.dll")
            olderUpdateLibrary = file.bytes + std::string("\0older version", 14);
    }
    for (const LockedCase &locked : cases) {
        SCOPED_TRACE(std::string(locked.fileName) + " " + std::to_string(locked.answer));
        RemoveInstallation({});
        CreateDirectoryA((InstallFolder() + "..\\").c_str(), nullptr);
        CreateDirectoryA(InstallFolder().c_str(), nullptr);
        std::string target = InstallFolder() + locked.fileName;
        // The update library in use is an older one that still registers;
        // held as a program that loaded it holds it: read, not written.
        const std::string old = locked.answer == 0 ? olderUpdateLibrary : "old";
        ASSERT_TRUE(WriteWholeFile(target, old));
        win32::KernelHandle inUse(CreateFileA(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                              FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(inUse.valid());

        ChildProcess child;
        ASSERT_TRUE(child.Start(program, "", scratch())) << child.StartFailure();
        if (locked.answer != 0) {
            HWND prompt = WaitForMessageBox(child.id(), kWindowMs);
            ASSERT_NE(prompt, nullptr) << "the program " << child.WaitForExit(0);
            // In the dialog's language.
            EXPECT_EQ(WindowText(prompt), L"Error");
            std::wstring expectedStart = L"Fail to create " + Widen(locked.fileName) + L", please try the following";
            EXPECT_EQ(MessageBoxText(prompt).substr(0, expectedStart.size()), expectedStart);
            if (locked.answer == IDRETRY)
                inUse.Close();
            ASSERT_TRUE(AnswerBox(prompt, locked.answer, kRunMs));
        }
        ProcessEnd end;
        // An ignored player control cannot register: that box is answered too.
        AnswerBoxesUntilExit(child, kRunMs, &end);
        EXPECT_EQ(end, 0u);
        inUse.Close();

        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(target, bytes));
        EXPECT_EQ(bytes == old, !locked.expectNewContent);
        EXPECT_EQ(KeyExists(HKEY_CURRENT_USER, kEntryKey), locked.expectEntry);
    }
}

// A copy of the program whose payload carries Vaso_QTVN.dll as a component
// whose own registration fails; `files` are the records it carries.
void CopyWithFailingComponent(const std::string &program, const Payload &payload, const std::string &copy,
                              std::vector<ForgedFile> &files)
{
    std::string failing;
    ASSERT_TRUE(ReadWholeFile(WinePath(FAILING_COMPONENT), failing));
    for (const CarriedFile &file : payload.files) {
        const std::string &body = file.name == "Vaso_QTVN.dll" ? failing : file.bytes;
        files.push_back({file.name, uint32_t(body.size()), body});
    }
    ASSERT_TRUE(CopyWithPayload(program, copy, Compress(ForgeContainer(files, payload.mainFileName))));
}

// One component fails in its own registration entry, with a result the
// system has no text for: that result is reported, and the install is
// rolled back: nothing registered, no file, no entry.
TEST_F(InstallerRun, AFailedRegistrationIsReportedAndTheInstallRolledBack)
{
    const std::string copy = scratch() + "failing component.exe";
    std::vector<ForgedFile> files;
    ASSERT_NO_FATAL_FAILURE(CopyWithFailingComponent(program, payload, copy, files));

    ChildProcess child;
    ASSERT_TRUE(child.Start(copy, "", scratch())) << child.StartFailure();
    ProcessEnd end;
    std::vector<std::wstring> boxes = AnswerBoxesUntilExit(child, kRunMs, &end);
    EXPECT_EQ(end, 0u);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], L"RegDll Error 0x8004dead ");
    for (const std::string &component : Components(payload))
        EXPECT_FALSE(RegisteredPerUser(component)) << component;
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
    EXPECT_EQ(GetFileAttributesA(InstallFolder().c_str()), INVALID_FILE_ATTRIBUTES);
}

// A writable base folder so long that the install folder below it does not
// fit a path buffer: the user is told, nothing is written, and the dialog
// ends by itself like a failed run.
TEST_F(InstallerRun, InstallFolderTooLongIsReportedAndTheRunEnds)
{
    // 255 characters: with "\\QTVN\\tv\\" the install folder passes 259.
    std::string base = scratch() + std::string(255 - scratch().size(), 'b');
    ApplicationDataOverride longAppData(base);
    ASSERT_EQ(InstallFolder(), base + "\\QTVN\\tv\\");

    ChildProcess child;
    ASSERT_TRUE(child.Start(program, "", scratch())) << child.StartFailure();
    HWND box = WaitForMessageBox(child.id(), kWindowMs);
    ASSERT_NE(box, nullptr) << "the program " << child.WaitForExit(0);
    EXPECT_EQ(Narrow(WindowText(box)), "QTVN Player Installer V1.0");
    EXPECT_EQ(Narrow(MessageBoxText(box)), "Fail to create data file, extracting process aborted!");
    HWND dialog = WaitForMainDialog(child.id(), kWindowMs);
    ASSERT_NE(dialog, nullptr) << "the program " << child.WaitForExit(0);
    EXPECT_EQ(ItemText(dialog, 1201), L"");
    ASSERT_TRUE(AnswerBox(box, IDOK, kRunMs));
    EXPECT_EQ(child.WaitForExit(kRunMs), 0u);

    EXPECT_EQ(GetFileAttributesA((base + "\\QTVN").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
}

struct WindowSearch {
    DWORD processId;
    std::vector<std::string> classes;
};

BOOL CALLBACK CollectProcessWindow(HWND window, LPARAM parameter)
{
    auto *search = reinterpret_cast<WindowSearch *>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char className[64] = "";
    if (owner == search->processId) {
        GetClassNameA(window, className, sizeof className);
        search->classes.push_back(className);
    }
    return TRUE;
}

// Every top-level window of the process, hidden ones included.
std::vector<std::string> ProcessWindowClasses(DWORD processId)
{
    WindowSearch search{processId, {}};
    EnumWindows(CollectProcessWindow, reinterpret_cast<LPARAM>(&search));
    return search.classes;
}

struct SilentOutcome {
    ProcessEnd end;
    // The classes of the windows the process had while it ran.
    std::set<std::string> windows;
};

// Runs the program to its end, looking for its windows all the while.
SilentOutcome RunWatched(const std::string &exe, const std::string &arguments, const std::string &folder)
{
    SilentOutcome outcome;
    ChildProcess child;
    if (!child.Start(exe, arguments, folder)) {
        ADD_FAILURE() << child.StartFailure();
        return outcome;
    }
    DWORD start = GetTickCount();
    do {
        for (const std::string &window : ProcessWindowClasses(child.id()))
            outcome.windows.insert(window);
        outcome.end = child.WaitForExit(5);
    } while (outcome.end.state == ProcessEnd::State::StillRunning && GetTickCount() - start < kRunMs);
    if (outcome.end.state == ProcessEnd::State::StillRunning)
        outcome.end.waitedMs = GetTickCount() - start;
    return outcome;
}

// The log's lines without their time stamps; a line without a stamp of the
// form "YYYY-MM-DD HH:MM:SS  " is kept whole, so that it fails every match.
std::vector<std::string> LogSteps(const std::string &path)
{
    std::string bytes;
    std::vector<std::string> steps;
    if (!ReadWholeFile(path, bytes))
        return steps;
    const std::string stampForm = "dddd-dd-dd dd:dd:dd  ";
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::string line = bytes.substr(start, end - start);
        bool stamped = line.size() > stampForm.size();
        for (size_t i = 0; stamped && i < stampForm.size(); ++i)
            stamped = stampForm[i] == 'd' ? isdigit(static_cast<unsigned char>(line[i])) != 0 : line[i] == stampForm[i];
        steps.push_back(stamped ? line.substr(stampForm.size()) : line);
    }
    EXPECT_EQ(start, bytes.size()) << "the log's last line is not ended";
    return steps;
}

// Each expected step is the start of a line of the log, in this order.
void ExpectStepsInOrder(const std::vector<std::string> &steps, const std::vector<std::string> &expected)
{
    auto at = steps.begin();
    for (const std::string &step : expected) {
        at = std::find_if(at, steps.end(), [&](const std::string &line) { return line.rfind(step, 0) == 0; });
        ASSERT_NE(at, steps.end()) << "missing, or out of order: [" << step << "] in " << Join(steps);
        ++at;
    }
}

std::string Quoted(const std::string &text)
{
    return "\"" + text + "\"";
}

// "<application data>\QTVN", the per-user folder the uninstaller removes.
std::string PerUserFolder()
{
    std::string install = InstallFolder();
    return install.substr(0, install.size() - std::string("\\tv\\").size());
}

TEST_F(InstallerRun, SilentInstallAndUninstallShowNoWindowAndLogEachStep)
{
    std::vector<std::string> tempBefore = FilesIn(TempFolder());
    std::string installLog = scratch() + "install log.txt";
    SilentOutcome install = RunWatched(program, "/S " + Quoted("/LOG=" + installLog), scratch());
    EXPECT_EQ(install.end, 0u);
    EXPECT_TRUE(install.windows.empty()) << Join({install.windows.begin(), install.windows.end()});
    EXPECT_EQ(FilesIn(TempFolder()), tempBefore) << "temporary files left behind";
    ExpectInstalledFiles(payload);
    for (const std::string &component : Components(payload))
        EXPECT_TRUE(RegisteredPerUser(component)) << component << " not registered per user";
    ExpectUninstallEntry(KeptInstaller(), CarriedKiB(CarriedAsForged()));

    std::vector<std::string> expected = {"silent install: ",
                                         "payload accepted: " + std::to_string(payload.files.size()) + " files"};
    for (const CarriedFile &file : payload.files)
        expected.push_back("extracted " + file.name + " (" + std::to_string(file.bytes.size()) + " bytes)");
    for (const CarriedFile &file : payload.files)
        expected.push_back("copied " + file.name + " (" + std::to_string(file.bytes.size()) + " bytes) to " +
                           InstallFolder() + file.name);
    for (const std::string &component : Components(payload))
        expected.push_back("registered " + InstallFolder() + component + ": 0x00000000");
    expected.push_back("uninstall entry written: HKCU\\" + std::string(kEntryKey));
    expected.push_back("outcome: success, exit code 0");
    ExpectStepsInOrder(LogSteps(installLog), expected);

    std::string uninstallLog = scratch() + "uninstall.log";
    SilentOutcome uninstall = RunWatched(program, "/u /S /LOG=" + Quoted(uninstallLog), scratch());
    EXPECT_EQ(uninstall.end, 0u);
    EXPECT_TRUE(uninstall.windows.empty()) << Join({uninstall.windows.begin(), uninstall.windows.end()});
    // The self-removal follows a complete silent uninstall as it follows any.
    WaitForSelfRemoval();
    EXPECT_EQ(GetFileAttributesA(program.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA(PerUserFolder().c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
    for (const std::string &component : Components(payload))
        EXPECT_FALSE(RegisteredPerUser(component)) << component << " still registered";
    ExpectStepsInOrder(LogSteps(uninstallLog),
                       {"silent uninstall: ", "payload accepted: ",
                        "unpacked for removal " + payload.files[0].name + " (" +
                            std::to_string(payload.files[0].bytes.size()) + " bytes) to " + InstallFolder() +
                            payload.files[0].name,
                        "unregistered " + InstallFolder() + "Vaso_QTVN.dll: 0x00000000",
                        "removed " + InstallFolder() + "Vaso_QTVN.dll",
                        "unregistered " + InstallFolder() + "QTVNUpdateInstall.dll: 0x00000000",
                        "removed " + InstallFolder() + "QTVNUpdateInstall.dll",
                        "unregistered " + InstallFolder() + payload.mainFileName + ": 0x00000000",
                        "removed " + InstallFolder() + payload.mainFileName, "removed " + PerUserFolder(), "uninstall entry removed: HKCU\\" + std::string(kEntryKey),
                        "outcome: success, exit code 0"});
    std::vector<std::string> steps = LogSteps(uninstallLog);
    EXPECT_TRUE(std::none_of(steps.begin(), steps.end(),
                             [](const std::string &line) { return line.rfind("copied ", 0) == 0; }))
        << "an uninstall logs its unpacking as copies: " << Join(steps);
}

// A file of the per-user folder held open: the uninstall cannot complete,
// says what remains, removes the entry all the same and does not remove
// itself.
TEST_F(InstallerRun, SilentUninstallThatCannotRemoveEverythingEndsWithCodeThree)
{
    ASSERT_EQ(RunWatched(program, "/S", scratch()).end, 0u);
    std::string held = InstallFolder() + "held.bin";
    win32::KernelHandle open(
        CreateFileA(held.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(open.valid());
    std::string log = scratch() + "incomplete.log";

    SilentOutcome outcome = RunWatched(program, "/u /S /LOG=" + log, scratch());
    open.Close();
    EXPECT_EQ(outcome.end, 3u);
    EXPECT_TRUE(outcome.windows.empty()) << Join({outcome.windows.begin(), outcome.windows.end()});
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
    // Had it started a self-removal, the host would end only after taking the file.
    ASSERT_TRUE(WaitForSelfRemovalHosts(kSelfRemovalMs));
    EXPECT_NE(GetFileAttributesA(program.c_str()), INVALID_FILE_ATTRIBUTES) << "removed itself after an incomplete uninstall";
    ExpectStepsInOrder(LogSteps(log), {"could not remove " + held, "could not remove " + PerUserFolder(),
                                       "uninstall entry removed: ", "outcome: uninstall incomplete, exit code 3"});
}

TEST_F(InstallerRun, SilentRunRefusesADamagedPayloadWithCodeFourAndWritesNothing)
{
    std::string tempFolder = TempFolder();
    for (const DamagedCase &damaged : DamagedCases()) {
        SCOPED_TRACE(damaged.kind);
        std::string copy = scratch() + "damaged.exe";
        ASSERT_TRUE(CopyWithPayload(program, copy, damaged.payload));
        std::vector<std::string> tempBefore = FilesIn(tempFolder);
        std::string log = scratch() + "damaged.log";

        SilentOutcome outcome = RunWatched(copy, "/S /LOG=" + log, scratch());
        EXPECT_EQ(outcome.end, 4u);
        EXPECT_TRUE(outcome.windows.empty()) << Join({outcome.windows.begin(), outcome.windows.end()});
        EXPECT_EQ(FilesIn(tempFolder), tempBefore);
        EXPECT_TRUE(FilesIn(InstallFolder()).empty()) << Join(FilesIn(InstallFolder()));
        EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
        ExpectStepsInOrder(LogSteps(log), {"payload refused: " + damaged.message,
                                           "outcome: the payload was refused, exit code 4"});
    }
}

// A carried file in use: tried again three times, a second apart, then the
// install is given up; what it had copied is taken back.
TEST_F(InstallerRun, SilentRunGivesUpOnAFileInUseWithCodeTwoAndLeavesNothing)
{
    CreateDirectoryA(PerUserFolder().c_str(), nullptr);
    CreateDirectoryA(InstallFolder().c_str(), nullptr);
    const std::string locked = payload.mainFileName;
    std::string target = InstallFolder() + locked;
    win32::KernelHandle inUse(CreateFileA(target.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(inUse.valid());
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(inUse.get(), "old", 3, &written, nullptr) && written == 3);
    std::vector<std::string> tempBefore = FilesIn(TempFolder());
    std::string log = scratch() + "locked.log";

    SilentOutcome outcome = RunWatched(program, "/S /LOG=" + log, scratch());
    inUse.Close();
    EXPECT_EQ(outcome.end, 2u);
    EXPECT_TRUE(outcome.windows.empty()) << Join({outcome.windows.begin(), outcome.windows.end()});
    EXPECT_EQ(FilesIn(TempFolder()), tempBefore) << "temporary files left behind";
    EXPECT_EQ(FilesIn(InstallFolder()), std::vector<std::string>{locked});
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(target, bytes));
    EXPECT_EQ(bytes, "old");
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
    EXPECT_FALSE(RegisteredPerUser(locked));

    std::vector<std::string> steps = LogSteps(log);
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(),
                            [&](const std::string &line) { return line.rfind("could not replace " + locked, 0) == 0; }),
              4);
    ExpectStepsInOrder(steps, {"gave up replacing " + locked + " after 3 retries",
                               "outcome: install failed and rolled back, exit code 2"});
}

// A registration failure ends a silent install: the components are
// unregistered, the copies removed and no entry is written.
TEST_F(InstallerRun, SilentRunEndsAtAFailedRegistrationWithCodeTwo)
{
    const std::string copy = scratch() + "failing component.exe";
    std::vector<ForgedFile> files;
    ASSERT_NO_FATAL_FAILURE(CopyWithFailingComponent(program, payload, copy, files));
    std::string log = scratch() + "failing.log";

    SilentOutcome outcome = RunWatched(copy, "/S /LOG=" + log, scratch());
    EXPECT_EQ(outcome.end, 2u);
    EXPECT_TRUE(outcome.windows.empty()) << Join({outcome.windows.begin(), outcome.windows.end()});
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
    EXPECT_TRUE(FilesIn(InstallFolder()).empty()) << Join(FilesIn(InstallFolder()));
    for (const std::string &component : Components(payload))
        EXPECT_FALSE(RegisteredPerUser(component)) << component << " still registered";
    ExpectStepsInOrder(LogSteps(log), {"registered " + InstallFolder() + "Vaso_QTVN.dll: 0x8004DEAD",
                                       "outcome: install failed and rolled back, exit code 2"});
}

TEST_F(InstallerRun, SilentRunRefusesABadCommandLineWithCodeFive)
{
    const std::string commandLines[] = {
        "/S /x", "/S /LOG=", "/S /?", "/S word", "/S /u", "/S /LOG /LOG",
        // A log in a folder that does not exist cannot be made.
        "/S " + Quoted("/LOG=" + scratch() + "no such folder\\run.log"),
    };
    for (const std::string &arguments : commandLines) {
        SCOPED_TRACE(arguments);
        SilentOutcome outcome = RunWatched(program, arguments, scratch());
        EXPECT_EQ(outcome.end, 5u);
        EXPECT_TRUE(outcome.windows.empty()) << Join({outcome.windows.begin(), outcome.windows.end()});
        EXPECT_EQ(GetFileAttributesA(InstallFolder().c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
    }
}

struct RefusedCase {
    const char *arguments;
    const char *refusal;
};

// A refused silent run writes what it can: its log names what it refused
// and the exit code.
TEST_F(InstallerRun, SilentRunLogsWhatItRefused)
{
    const RefusedCase cases[] = {
        {"/S /X", "refused: unknown switch /X"},
        {"/S word", "refused: a word, not a switch: word"},
        {"/S /?", "refused: /? shows nothing in a silent run"},
        {"/S /u", "refused: /u counts only as the first argument, unquoted"},
    };
    for (const RefusedCase &refused : cases) {
        SCOPED_TRACE(refused.arguments);
        const std::string log = scratch() + "refused.log";
        DeleteFileA(log.c_str());
        EXPECT_EQ(RunWatched(program, std::string(refused.arguments) + " " + Quoted("/LOG=" + log), scratch()).end,
                  5u);
        ExpectStepsInOrder(LogSteps(log), {"silent install: ", refused.refusal, "outcome: bad command line, exit code 5"});
    }
}

// Without a log, a refused silent run says why on its standard error.
TEST_F(InstallerRun, SilentRunWithoutItsLogSaysWhyOnStandardError)
{
    const std::string errors = scratch() + "stderr.txt";
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    win32::KernelHandle file(
        CreateFileA(errors.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file.valid());
    const std::string missing = scratch() + "no such folder\\run.log";
    ChildProcess child;
    ASSERT_TRUE(child.StartWithStandardError(program, "/S " + Quoted("/LOG=" + missing), scratch(), file.get()))
        << child.StartFailure();
    EXPECT_EQ(child.WaitForExit(kRunMs), 5u);
    file.Close();
    std::string text;
    ASSERT_TRUE(ReadWholeFile(errors, text));
    EXPECT_NE(text.find("refused: the log " + missing + " cannot be created (system error 3)"), std::string::npos)
        << text;
    EXPECT_NE(text.find("outcome: bad command line, exit code 5"), std::string::npos) << text;
}

// An ordinary run with /LOG: the same run, and its steps in the log.
TEST_F(InstallerRun, OrdinaryRunWritesTheLogAskedFor)
{
    std::string log = scratch() + "ordinary.log";
    RunWithoutBoxes(program, "/LOG=" + Quoted(log));
    ExpectUninstallEntry(KeptInstaller(), CarriedKiB(CarriedAsForged()));
    ExpectStepsInOrder(LogSteps(log), {"run: ", "payload accepted: ",
                                       "registered " + InstallFolder() + payload.mainFileName + ": 0x00000000",
                                       "uninstall entry written: ", "run ended, exit code 0"});
}

// An ordinary run whose log cannot be made says so, then installs as always.
TEST_F(InstallerRun, OrdinaryRunWarnsOfALogItCannotCreateAndGoesOn)
{
    ChildProcess child;
    ASSERT_TRUE(child.Start(program, Quoted("/LOG=" + scratch() + "no such folder\\run.log"), scratch())) << child.StartFailure();
    HWND box = WaitForMessageBox(child.id(), kWindowMs);
    ASSERT_NE(box, nullptr) << "the program " << child.WaitForExit(0);
    EXPECT_EQ(Narrow(WindowText(box)), "QTVN Player Installer V1.0");
    EXPECT_EQ(Narrow(MessageBoxText(box)), "The log file cannot be created; the run goes on without it.");
    ASSERT_TRUE(AnswerBox(box, IDOK, kRunMs));
    ProcessEnd end;
    std::vector<std::wstring> later = AnswerBoxesUntilExit(child, kRunMs, &end);
    EXPECT_EQ(end, 0u);
    EXPECT_TRUE(later.empty()) << Narrow(later.front());
    ExpectUninstallEntry(KeptInstaller(), CarriedKiB(CarriedAsForged()));
}

TEST_F(InstallerRun, QuestionMarkListsTheSwitchesAndExitCodesAndInstallsNothing)
{
    ChildProcess child;
    ASSERT_TRUE(child.Start(program, "/?", scratch())) << child.StartFailure();
    HWND box = WaitForMessageBox(child.id(), kWindowMs);
    ASSERT_NE(box, nullptr) << "the program " << child.WaitForExit(0);
    std::wstring text = MessageBoxText(box);
    for (const wchar_t *item : {L"\n/u \u2013 ", L"\n/S \u2013 ", L"\n/LOG \u2013 ", L"\n/LOG=path \u2013 ", L"\n/? \u2013 ",
                                L"\n0 \u2013 success\n", L"\n2 \u2013 install failed and rolled back\n",
                                L"\n3 \u2013 uninstall incomplete\n", L"\n4 \u2013 the payload was refused\n",
                                L"\n5 \u2013 bad command line\n", L"\n6 \u2013 "})
        EXPECT_NE(text.find(item), std::wstring::npos) << Narrow(item) << " missing from: " << Narrow(text);
    // Each line fits the box's text as one line: none wraps. The box writes
    // in the system's message font (its own handle is no use in this process).
    RECT area;
    ASSERT_TRUE(GetClientRect(GetDlgItem(box, 0xFFFF), &area));
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    win32::Font font(CreateFontIndirectW(&metrics.lfMessageFont));
    win32::MemoryDc dc(nullptr);
    ASSERT_TRUE(font.valid() && dc);
    HGDIOBJ old = SelectObject(dc.get(), font.get());
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = std::min(text.find(L'\n', start), text.size());
        std::wstring line = text.substr(start, end - start);
        RECT one = {0, 0, 0, 0};
        DrawTextW(dc.get(), line.c_str(), int(line.size()), &one,
                  DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
        EXPECT_LE(one.right, area.right) << Narrow(line) << " wraps";
    }
    SelectObject(dc.get(), old);
    ASSERT_TRUE(AnswerBox(box, IDOK, kRunMs));
    EXPECT_EQ(child.WaitForExit(kRunMs), 0u);
    EXPECT_EQ(GetFileAttributesA(InstallFolder().c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
}

}  // namespace
