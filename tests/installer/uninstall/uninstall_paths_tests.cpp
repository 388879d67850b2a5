// Splitting the uninstaller's paths, and recognising the desktop
// client's layout from the installer's own path.
#include "uninstall_paths.h"
#include "uninstall_progress.h"

#include <gtest/gtest.h>

#include <string>

using namespace plugsetup;

namespace {

// Characters that the A calls of a Western system hand back as a backslash
// (best-fit look-alikes), and one whose GBK trail byte is a backslash: in
// the wide text each is a character of a name, never a separator.
#define FULLWIDTH_BACKSLASH L"\uFF3C"
#define SET_MINUS L"\u2216"
#define TRAIL_BACKSLASH_CHAR L"\u4E57"

TEST(UninstallPaths, LastSeparatorIsTheBackslashAlone)
{
    for (const wchar_t *lookAlike : {FULLWIDTH_BACKSLASH, SET_MINUS, TRAIL_BACKSLASH_CHAR}) {
        std::wstring path = std::wstring(L"C:\\a\\") + lookAlike + L"tv";
        EXPECT_EQ(FindLastSeparator(path.c_str()), path.c_str() + 4);
    }
    EXPECT_EQ(FindLastSeparator(L"plugsetup.exe"), nullptr);
}

TEST(UninstallPaths, TvFolderNameInAnyCase)
{
    for (const wchar_t *name : {L"tv", L"TV", L"Tv", L"tV"})
        EXPECT_TRUE(IsTvFolderName(name));
    for (const wchar_t *name : {L"tv2", L"television", L"t", L"", L"tv ", L"\uFF34\uFF36"})
        EXPECT_FALSE(IsTvFolderName(name));
}

TEST(UninstallPaths, ClientLayoutOnlyForTvFolderWellBelowARoot)
{
    struct Case {
        const wchar_t *installerFile;
        const wchar_t *installerFolder;  // nullptr: not the client's layout
        const wchar_t *clientFolder;
    } cases[] = {
        {L"C:\\Games\\QTVN Box\\tv\\plugsetup.exe", L"C:\\Games\\QTVN Box\\tv", L"C:\\Games\\QTVN Box\\"},
        {L"D:\\Client\\TV\\plugsetup.exe", L"D:\\Client\\TV", L"D:\\Client\\"},
        {L"\\\\server\\share\\client\\Tv\\plugsetup.exe", L"\\\\server\\share\\client\\Tv",
         L"\\\\server\\share\\client\\"},
        {L"C:\\Games\\tv2\\plugsetup.exe", nullptr, nullptr},
        {L"C:\\Games\\television\\plugsetup.exe", nullptr, nullptr},
        {L"C:\\tv\\plugsetup.exe", nullptr, nullptr},
        {L"C:\\plugsetup.exe", nullptr, nullptr},
        {L"\\\\server\\share\\tv\\plugsetup.exe", nullptr, nullptr},
        {L"\\\\server\\tv\\plugsetup.exe", nullptr, nullptr},
        {L"\\\\?\\C:\\Games\\tv\\plugsetup.exe", nullptr, nullptr},
        {L"Games\\tv\\plugsetup.exe", nullptr, nullptr},
        {L"plugsetup.exe", nullptr, nullptr},
        {L"C:\\Games\\" TRAIL_BACKSLASH_CHAR L"tv\\plugsetup.exe", nullptr, nullptr},
        // Read through a Western code page these would end in a folder named tv.
        {L"C:\\Games\\QTVN" FULLWIDTH_BACKSLASH L"tv\\plugsetup.exe", nullptr, nullptr},
        {L"C:\\Games\\QTVN" SET_MINUS L"tv\\plugsetup.exe", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.installerFile)));
        ClientLayout layout;
        bool found = FindClientLayoutByName(c.installerFile, layout);
        EXPECT_EQ(found, c.installerFolder != nullptr);
        if (found && c.installerFolder) {
            EXPECT_EQ(std::wstring(layout.installerFolder), c.installerFolder);
            EXPECT_EQ(std::wstring(layout.clientFolder), c.clientFolder);
        }
    }
}

TEST(UninstallProgress, ThirteenStepsFillTheBar)
{
    const int expected[kUninstallSteps] = {7, 15, 23, 30, 38, 46, 53, 61, 69, 76, 84, 92, 100};
    for (int step = 1; step <= kUninstallSteps; ++step)
        EXPECT_EQ(BarPosition(step), expected[step - 1]) << step;
}

}  // namespace
