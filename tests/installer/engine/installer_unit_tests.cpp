// The installer's pieces that need no dialog: library search and imports,
// folder resolution, path composition and registration results.
#include "component_registration.h"
#include "import_patch.h"
#include "installer_driver.h"
#include "path_text.h"
#include "pe_reader.h"
#include "system_library.h"
#include "uninstall_entry.h"
#include "wine_paths.h"
#include "writable_folder.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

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

// A library of a system name planted where a bare name is searched before
// the system folder (here the process's library folder) is never taken.
TEST(SystemLibrary, LoadsFromTheSystemFolderOnly)
{
    const char name[] = "msimg32.dll";
    ASSERT_EQ(GetModuleHandleA(name), nullptr) << "already loaded: a bare name would find it whatever the search";
    ScratchFolderBelow planted(TempFolder());
    ASSERT_TRUE(CopyFileA(WinePath(DEMO_PLAYER_CORE).c_str(), (planted.path() + name).c_str(), FALSE));
    ASSERT_TRUE(SetDllDirectoryA(planted.path().c_str()));
    HMODULE library = LoadSystemLibrary(name);
    SetDllDirectoryA(nullptr);
    ASSERT_NE(library, nullptr);
    char path[MAX_PATH], system[MAX_PATH];
    GetModuleFileNameA(library, path, MAX_PATH);
    GetSystemDirectoryA(system, MAX_PATH);
    EXPECT_EQ(CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, path, lstrlenA(system), system, -1), CSTR_EQUAL)
        << path;
    FreeLibrary(library);
    EXPECT_EQ(LoadSystemLibrary("no-such-library-here.dll"), nullptr);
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

TEST(PathText, BackslashOnlyWhenMissingAndNeverCutShort)
{
    wchar_t out[MAX_PATH];
    EXPECT_TRUE(ComposeFolder(out, L"C:\\data", L"QTVN\\tv\\"));
    EXPECT_STREQ(out, L"C:\\data\\QTVN\\tv\\");
    EXPECT_TRUE(ComposeFolder(out, L"C:\\data\\", L"QTVN\\tv\\"));
    EXPECT_STREQ(out, L"C:\\data\\QTVN\\tv\\");
    EXPECT_TRUE(ComposeFolder(out, L"", L"QTVN\\tv\\"));
    EXPECT_STREQ(out, L"QTVN\\tv\\");
    // A character whose code page 936 form ends in the byte 0x5C is no backslash.
    EXPECT_TRUE(ComposeFolder(out, L"C:\\\u8aa0", L"x"));
    EXPECT_STREQ(out, L"C:\\\u8aa0\\x");

    std::wstring longest(MAX_PATH - 1 - 9, L'd');
    EXPECT_TRUE(ComposeFolder(out, longest.c_str(), L"QTVN\\tv\\"));
    EXPECT_EQ(std::wstring(out).size(), size_t(MAX_PATH - 1));
    std::wstring tooLong(MAX_PATH - 9, L'd');
    EXPECT_FALSE(ComposeFolder(out, tooLong.c_str(), L"QTVN\\tv\\"));
    EXPECT_STREQ(out, L"");

    std::wstring folder(250, L'f');
    EXPECT_TRUE(ComposePath(out, folder.c_str(), L"short.dll"));
    EXPECT_FALSE(ComposePath(out, folder.c_str(), L"longer-name.dll"));
    EXPECT_STREQ(out, L"");
}

TEST(PathText, EveryMissingLevelIsCreated)
{
    ScratchFolderBelow scratch(TempFolder());
    const std::wstring folder = Widen(scratch.path()) + L"one\\two\\three\\";
    CreateFolderLevels(folder.c_str());
    EXPECT_EQ(GetFileAttributesW(folder.c_str()), DWORD(FILE_ATTRIBUTE_DIRECTORY));
}

TEST(Registration, Win32CodesBecomeResults)
{
    EXPECT_EQ(ToHResult(0), S_OK);
    EXPECT_EQ(ToHResult(126), HRESULT(0x8007007E));
    EXPECT_EQ(ToHResult(0x12345678), HRESULT(0x80075678));
}

TEST(Registration, MissingFileOrEntryGivesTheSystemCode)
{
    EXPECT_EQ(RegisterComponent(nullptr, L"C:\\no-such-folder\\QTVNPlayer.ocx", FALSE), HRESULT(0x8007007E));
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    std::wstring withoutEntry = std::wstring(system) + L"\\version.dll";
    EXPECT_EQ(RegisterComponent(nullptr, withoutEntry.c_str(), FALSE), HRESULT(0x8007007F));
    // Only the flag's low byte counts: 0x100 asks for registration.
    EXPECT_EQ(RegisterComponent(nullptr, withoutEntry.c_str(), 0x100), HRESULT(0x8007007F));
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

    EXPECT_EQ(RegisterComponent(nullptr, wideControl.c_str(), FALSE), HRESULT(0x8007007E));
    ASSERT_TRUE(CopyFileA(core.c_str(), (folder + coreName).c_str(), FALSE));
    EXPECT_EQ(RegisterComponent(nullptr, wideControl.c_str(), FALSE), S_OK);
    EXPECT_EQ(RegisterComponent(nullptr, wideControl.c_str(), TRUE), S_OK);

    SetCurrentDirectoryA(before);
    DeleteFileA(planted.c_str());
    RemoveTree(folder);
}

struct ReportCase {
    HRESULT result;
    bool systemText;
};

TEST(Registration, ErrorsAreReportedWithTheSystemTextOrTheCode)
{
    const ReportCase cases[] = {{HRESULT(0x8007007E), true}, {HRESULT(0x8004DEAD), false}};
    for (const ReportCase &report : cases) {
        SCOPED_TRACE(report.result);
        std::thread reporter(ReportRegistrationError, nullptr, report.result);
        HWND box = WaitForMessageBox(GetCurrentProcessId(), kWindowMs);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Narrow(WindowText(box)), "QTVN Player Installer V1.0");
        std::string text = Narrow(MessageBoxText(box));
        PressButton(box, IDOK);
        reporter.join();
        if (report.systemText) {
            char expected[512] = "";
            FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, DWORD(report.result), 0,
                           expected, sizeof expected, nullptr);
            EXPECT_EQ(text, expected);
            EXPECT_NE(text, "");
        } else {
            EXPECT_EQ(text, "RegDll Error 0x8004dead ");
        }
    }
}

}  // namespace
