// Carried names are code page 936 text whatever the system's code page:
// each file is installed under exactly the name the container gives it, and
// nothing else is written. CTest runs this program twice, under code page
// 1252 and under 936.
#include "run_fixture.h"

#include "merge_data_file.h"

#include <algorithm>

using namespace plugsetup;

namespace {

// What a folder holds as Windows names it: files, and folders with a
// trailing backslash.
std::vector<std::wstring> EntriesIn(const std::string &folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((Widen(folder) + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        names.push_back(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? name + L"\\" : name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

std::wstring CarriedName(const std::string &name)
{
    return Widen(name, 936);
}

std::vector<std::wstring> CarriedNames(const std::vector<ForgedFile> &files)
{
    std::vector<std::wstring> names;
    for (const ForgedFile &file : files)
        names.push_back(CarriedName(file.name));
    std::sort(names.begin(), names.end());
    return names;
}

bool ReadWideNamedFile(const std::wstring &path, std::string &bytes)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    char buffer[4096];
    DWORD read = 0;
    bytes.clear();
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    CloseHandle(file);
    return true;
}

struct NameCase {
    const char *label;
    std::string name;
};

TEST_F(InstallerRun, EachNameIsInstalledAsItsCodePage936Text)
{
    const NameCase cases[] = {
        // Read in code page 1252, "caf" + e-acute, a backslash, "notes.txt".
        {"a trail byte 0x5C after Latin letters", "caf\xE9\x5Cnotes.txt"},
        {"Chinese characters", "\xCB\xB5\xC3\xF7.txt"},
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(c.label);
        RemoveInstallation({});
        std::vector<ForgedFile> files = CarriedAsForged();
        files.push_back({c.name, 5, "bytes"});
        std::string copy = scratch() + "names.exe";
        ASSERT_TRUE(CopyWithPayload(program, copy, Compress(ForgeContainer(files, payload.mainFileName))));
        const std::vector<std::wstring> tempBefore = EntriesIn(TempFolder());

        RunWithoutBoxes(copy, "");
        EXPECT_EQ(EntriesIn(InstallFolder()), CarriedNames(files));
        std::string bytes;
        EXPECT_TRUE(ReadWideNamedFile(Widen(InstallFolder()) + CarriedName(c.name), bytes));
        EXPECT_EQ(bytes, "bytes");
        EXPECT_EQ(EntriesIn(TempFolder()), tempBefore);
        DeleteFileA(copy.c_str());
    }
}

// The demo payload with its player control under a Chinese name: copied,
// loaded and registered under that name, and the entry written; then
// uninstalled, the whole per-user tree with it.
TEST_F(InstallerRun, AChineseNamedPlayerControlIsInstalledAndUninstalled)
{
    const std::string control = "\xB2\xA5\xB7\xC5\xC6\xF7.ocx";
    std::vector<ForgedFile> files = CarriedAsForged();
    for (ForgedFile &file : files) {
        if (file.name == payload.mainFileName)
            file.name = control;
    }
    std::string copy = scratch() + "chinese control.exe";
    ASSERT_TRUE(CopyWithPayload(program, copy, Compress(ForgeContainer(files, control))));

    // A control that could not be loaded would be reported in a box.
    RunWithoutBoxes(copy, "");
    EXPECT_EQ(EntriesIn(InstallFolder()), CarriedNames(files));
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, kEntryKey));

    ChildProcess uninstall;
    ASSERT_TRUE(uninstall.Start(copy, "/u", scratch())) << uninstall.StartFailure();
    ProcessEnd end;
    std::vector<std::wstring> boxes = AnswerBoxesUntilExit(uninstall, kRunMs, &end);
    EXPECT_EQ(end, 0u);
    WaitForSelfRemoval();
    // One box, the uninstaller's report; complete, since the program removed itself.
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(GetFileAttributesA(copy.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesW(Widen(InstallFolder()).c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
}

// The temporary folder's 8.3 short name for `name`, learnt from a file made
// there for the purpose.
std::string ShortNameInTemporaryFolder(const std::string &name)
{
    const std::string path = TempFolder() + name;
    if (!WriteWholeFile(path, "probe"))
        return std::string();
    char shortPath[MAX_PATH] = "";
    DWORD length = GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
    DeleteFileA(path.c_str());
    if (length == 0 || length >= MAX_PATH)
        return std::string();
    std::string shortName = shortPath;
    return shortName.substr(shortName.rfind('\\') + 1);
}

// A record named by another's short form reaches that record's file, which
// its creation would overwrite: the container is refused with nothing written.
TEST_F(InstallerRun, ARecordNamedByAnotherRecordsShortNameIsRefused)
{
    const std::string alias = ShortNameInTemporaryFolder(payload.mainFileName);
    ASSERT_FALSE(alias.empty());
    ASSERT_NE(Lower(alias), Lower(payload.mainFileName));
    std::vector<ForgedFile> files = CarriedAsForged();
    files.push_back({alias, 5, "alias"});
    std::string copy = scratch() + "alias.exe";
    ASSERT_TRUE(CopyWithPayload(program, copy, Compress(ForgeContainer(files, payload.mainFileName))));
    const std::vector<std::wstring> tempBefore = EntriesIn(TempFolder());

    ChildProcess child;
    ASSERT_TRUE(child.Start(copy, "", scratch())) << child.StartFailure();
    ProcessEnd end;
    std::vector<std::wstring> boxes = AnswerBoxesUntilExit(child, kRunMs, &end);
    EXPECT_EQ(end, 0u);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Narrow(boxes[0]), MergeCheckMessage(MergeCheck::DuplicateName));
    EXPECT_EQ(EntriesIn(TempFolder()), tempBefore);
    EXPECT_TRUE(EntriesIn(InstallFolder()).empty());
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
}

}  // namespace
