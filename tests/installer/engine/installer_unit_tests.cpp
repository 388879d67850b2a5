// The engine's pieces that need no dialog: plugsetup.exe's imports, folder
// resolution, the uninstall entry's values and registration results.
#include "component_registration.h"
#include "import_patch.h"
#include "installer_driver.h"
#include "pe_reader.h"
#include "stale_entry.h"
#include "uninstall_entry.h"
#include "wine_paths.h"
#include "writable_folder.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <set>
#include <string>
#include <vector>

using namespace plugsetup;

namespace {

std::string ApplicationData()
{
    char folder[MAX_PATH] = "";
    SHGetSpecialFolderPathA(nullptr, folder, CSIDL_APPDATA, TRUE);
    return folder;
}

// The folder of this test program, ending in a backslash.
std::string ProgramFolder()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.rfind('\\') + 1);
}

struct CommandForm {
    const wchar_t *command;
    const wchar_t *program;
};

// The entry's commands are read back from the registry: only our own form
// (a quoted full path, then switches) names a program to look for.
TEST(StaleEntry, OnlyAQuotedFullPathNamesTheUninstaller)
{
    const CommandForm forms[] = {
        {L"\"C:\\users\\me\\QTVN\\setup\\plugsetup.exe\" /u /S", L"C:\\users\\me\\QTVN\\setup\\plugsetup.exe"},
        {L"\"\\\\server\\share\\plugsetup.exe\" /u", L"\\\\server\\share\\plugsetup.exe"},
        {L"C:\\plugsetup.exe /u", L""},
        {L"\"plugsetup.exe\" /u", L""},
        {L"\"C:\\no closing quote /u", L""},
        {L"\"\" /u", L""},
        {L"", L""},
    };
    for (const CommandForm &form : forms)
        EXPECT_EQ(ProgramOfCommand(form.command), form.program) << testing::PrintToString(std::wstring(form.command));
}

TEST(PlugsetupImports, OnlyKnownSystemLibrariesAreImported)
{
    // Known libraries are always taken from the system folder, never from
    // beside the program; the common controls come through the manifest.
    const std::set<std::string> allowed = {"KERNEL32.DLL", "USER32.DLL", "GDI32.DLL",   "ADVAPI32.DLL",
                                           "SHELL32.DLL",  "OLE32.DLL",  "OLEAUT32.DLL", "SHLWAPI.DLL",
                                           "IMAGEHLP.DLL", "MSVCRT.DLL", "COMCTL32.DLL"};
    PeImage image;
    std::string error;
    ASSERT_TRUE(ReadPeImage(WinePath(PLUGSETUP_EXE), image, error)) << error;
    for (const auto &entry : image.imports)
        EXPECT_TRUE(allowed.count(entry.first)) << "imports " << entry.first;
}

// The text values as the uninstall entry handed them to the registry: the
// bytes it counted, whichever form of the call it used.
std::vector<std::wstring> CountedTexts;

LSTATUS WINAPI CountTextW(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE *data, DWORD bytes)
{
    if (type == REG_SZ)
        CountedTexts.emplace_back(reinterpret_cast<const wchar_t *>(data), bytes / sizeof(wchar_t));
    auto real = reinterpret_cast<decltype(&CountTextW)>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleA("advapi32.dll"), "RegSetValueExW")));
    return real(key, name, reserved, type, data, bytes);
}

LSTATUS WINAPI CountTextA(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE *data, DWORD bytes)
{
    if (type == REG_SZ)
        CountedTexts.push_back(std::wstring(data, data + bytes));
    auto real = reinterpret_cast<decltype(&CountTextA)>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleA("advapi32.dll"), "RegSetValueExA")));
    return real(key, name, reserved, type, data, bytes);
}

// Windows stores a text value with exactly the bytes it is given, so a count
// that stops short of the terminator leaves the value unterminated. Wine
// adds a missing terminator itself, so what it stored cannot tell; what the
// code asked for can.
TEST(UninstallEntry, TextValuesAreCountedWithTheirTerminator)
{
    CountedTexts.clear();
    {
        ImportPatch wide("ADVAPI32.dll", "RegSetValueExW", reinterpret_cast<void *>(&CountTextW));
        ImportPatch ansi("ADVAPI32.dll", "RegSetValueExA", reinterpret_cast<void *>(&CountTextA));
        ASSERT_TRUE(wide.active() || ansi.active());
        WriteUninstallEntry(L"C:\\plug-in\\", 1, L"C:\\plug-in\\plugsetup.exe");
    }
    DeleteUninstallEntry();
    ASSERT_EQ(CountedTexts.size(), 8u);
    for (const std::wstring &text : CountedTexts) {
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), L'\0') << Narrow(text);
        EXPECT_EQ(text.find(L'\0'), text.size() - 1) << Narrow(text);
    }
}

TEST(WritableFolder, OutsideProtectedModeItIsTheApplicationDataFolder)
{
    // Wine's browser library offers no protected mode.
    EXPECT_FALSE(RunningInProtectedMode());
    EXPECT_EQ(Narrow(GetWritableBaseFolderWide()), ApplicationData());
}

TEST(WritableFolder, CopyFillsTheBufferOrLeavesItEmpty)
{
    wchar_t buffer[MAX_PATH] = {};
    CopyWritableBaseFolder(MAX_PATH, buffer);
    EXPECT_EQ(Narrow(buffer), ApplicationData());

    // Too small for any answer: no part of a folder is left in it.
    wchar_t small[8] = {};
    CopyWritableBaseFolder(sizeof small / sizeof small[0], small);
    EXPECT_STREQ(small, L"");
}

TEST(Registration, Win32CodesBecomeResults)
{
    EXPECT_EQ(ToHResult(0), S_OK);
    EXPECT_EQ(ToHResult(126), HRESULT(0x8007007E));
    EXPECT_EQ(ToHResult(0x12345678), HRESULT(0x80075678));
}

TEST(Registration, MissingFileOrEntryGivesTheSystemCode)
{
    EXPECT_EQ(RegisterComponent(L"C:\\no-such-folder\\QTVNPlayer.ocx", FALSE), HRESULT(0x8007007E));
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    std::wstring withoutEntry = std::wstring(system) + L"\\version.dll";
    EXPECT_EQ(RegisterComponent(withoutEntry.c_str(), FALSE), HRESULT(0x8007007F));
    // Only the flag's low byte counts: 0x100 asks for registration.
    EXPECT_EQ(RegisterComponent(withoutEntry.c_str(), 0x100), HRESULT(0x8007007F));
}

// A component takes what it imports from its own folder or the system's,
// never from the current folder or the program's, where a planted library
// could wait.
TEST(Registration, ComponentImportsComeFromItsOwnFolderOnly)
{
    // A fixed folder: Wine keeps the file of a load that failed until the
    // process ends, so a later run removes what this one could not.
    const std::string folder = ProgramFolder() + "component folder\\";
    RemoveTree(folder);
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    ScratchFolderBelow current(TempFolder());
    const std::string core = WinePath(DEMO_PLAYER_CORE), coreName = "QTVNPlayerCore.dll";
    const std::string control = folder + "QTVNPlayer.ocx";
    const std::wstring wideControl = Widen(control);
    ASSERT_TRUE(CopyFileA(WinePath(DEMO_PLAYER_CONTROL).c_str(), control.c_str(), FALSE));
    ASSERT_TRUE(CopyFileA(core.c_str(), (current.path() + coreName).c_str(), FALSE));
    const std::string planted = ProgramFolder() + coreName;
    ASSERT_TRUE(CopyFileA(core.c_str(), planted.c_str(), FALSE));
    char before[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, before);
    ASSERT_TRUE(SetCurrentDirectoryA(current.path().c_str()));

    EXPECT_EQ(RegisterComponent(wideControl.c_str(), FALSE), HRESULT(0x8007007E));
    ASSERT_TRUE(CopyFileA(core.c_str(), (folder + coreName).c_str(), FALSE));
    EXPECT_EQ(RegisterComponent(wideControl.c_str(), FALSE), S_OK);
    EXPECT_EQ(RegisterComponent(wideControl.c_str(), TRUE), S_OK);

    SetCurrentDirectoryA(before);
    DeleteFileA(planted.c_str());
    RemoveTree(folder);
}

}  // namespace
