// Loading a system library by name: only ever from the system folder.
#include "installer_driver.h"
#include "system_library.h"
#include "test_files.h"
#include "wine_paths.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace plugsetup;

namespace {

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

} // namespace
