// The self-removal launcher: writing the carried library, the host's command
// line, and a program that removes its own file after it ends.
#include "self_removal.h"
#include "test_files.h"
#include "wine_paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace plugsetup;

namespace {

std::string ReadAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SelfRemoval, CommandLineNamesHostLibraryAndInstallerUnquoted)
{
    wchar_t line[kSelfRemovalCommandLineCapacity];
    ASSERT_TRUE(BuildSelfRemovalCommandLine(line, kSelfRemovalCommandLineCapacity, L"C:\\windows\\rundll32.exe",
                                            L"C:\\Program Files\\QTVN Box\\tv\\plugsetup.exe"));
    EXPECT_EQ(std::wstring(line),
              L"C:\\windows\\rundll32.exe purgix.dll,_MagicDel@16 C:\\Program Files\\QTVN Box\\tv\\plugsetup.exe");
}

TEST(SelfRemoval, CommandLineThatDoesNotFitIsRefused)
{
    wchar_t line[kSelfRemovalCommandLineCapacity];
    std::wstring host(400, L'h');
    std::wstring fits(kSelfRemovalCommandLineCapacity - 1 - host.size() - 25, L'i');
    EXPECT_TRUE(BuildSelfRemovalCommandLine(line, kSelfRemovalCommandLineCapacity, host.c_str(), fits.c_str()));
    std::wstring tooLong = fits + L"i";
    EXPECT_FALSE(BuildSelfRemovalCommandLine(line, kSelfRemovalCommandLineCapacity, host.c_str(), tooLong.c_str()));
    EXPECT_EQ(std::wstring(line), L"");
}

TEST(SelfRemoval, ResourceIsWrittenWholeOverAnOlderFile)
{
    ScratchFolder scratch("resource file");
    std::string written = scratch / "purgix.dll";
    MakeFile(written, std::string(100000, 'o'));
    WriteResourceFile(GetModuleHandleA(nullptr), 221, Widen(written).c_str());
    EXPECT_EQ(ReadAll(written), ReadAll(WinePath(PURGIX_DLL)));

    EXPECT_FALSE(WriteResourceToFile(GetModuleHandleA(nullptr), 222, Widen(scratch / "none.dll").c_str()));
}

// The probe runs the launcher on itself from a folder with blanks while its
// current folder is another one, where nothing can be written under the
// library's name; afterwards no copy of the library remains.
TEST(SelfRemoval, ProgramFileIsGoneSoonAfterItEnds)
{
    ScratchFolder installFolder("self removal");
    ScratchFolder currentFolder("elsewhere");
    std::string program = installFolder / "QTVN setup.exe";
    CopyFileOrFail(WinePath(SELF_REMOVAL_PROBE_EXE), program);
    std::string tempLibrary = TempFolder() + "purgix.dll";
    DeleteFileA(tempLibrary.c_str());
    MakeFolder(currentFolder / "purgix.dll");

    ChildProcess probe;
    ASSERT_TRUE(probe.Start(program, "", currentFolder.path()));
    ASSERT_EQ(probe.WaitForExit(30000), 0u);
    EXPECT_TRUE(WaitUntilGone(program, 60000));
    EXPECT_TRUE(WaitUntilGone(tempLibrary, 30000));
    EXPECT_TRUE(IsFolder(currentFolder / "purgix.dll"));
    EXPECT_FALSE(Exists(installFolder / "purgix.dll"));
    EXPECT_TRUE(Exists(installFolder.path()));
}

}  // namespace
