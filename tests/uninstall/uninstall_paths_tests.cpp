// Splitting and joining the uninstaller's paths, and recognising the desktop
// client's layout from the installer's own path.
#include "uninstall/uninstall_paths.h"
#include "uninstall/uninstall_progress.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests read the same bytes under both code pages: 0x81 0x5c is one character in 936 but two
// in 1252, the second a real backslash.
constexpr UINT kGbk = 936;
constexpr UINT kWestern = 1252;
// 乗 in GBK: its trail byte is a backslash.
#define TRAIL_BACKSLASH_CHAR "\x81\x5c"

TEST(UninstallPaths, LastSeparatorStepsOverDoubleByteCharacters)
{
    // The pair sits at offsets 5 and 6, so GBK must stop at the backslash at 4 while Western text
    // finds the one at 6.
    const char path[] = "C:\\a\\" TRAIL_BACKSLASH_CHAR "tv";
    EXPECT_EQ(FindLastSeparator(path, kGbk), path + 4);
    EXPECT_EQ(FindLastSeparator(path, kWestern), path + 6);
    EXPECT_EQ(FindLastSeparator("plugsetup.exe", kGbk), nullptr);
}

TEST(UninstallPaths, JoinAddsOneSeparatorOnlyWhereMissing)
{
    struct Case {
        const char *folder;
        const char *name;
        const char *joined;
    } cases[] = {
        {"C:\\a", "QTVN", "C:\\a\\QTVN"},
        {"C:\\a\\", "QTVN", "C:\\a\\QTVN"},
        {"", "QTVN", "QTVN"},
        {"C:\\" TRAIL_BACKSLASH_CHAR, "QTVN", "C:\\" TRAIL_BACKSLASH_CHAR "\\QTVN"},
    };
    for (const Case &c : cases) {
        char out[MAX_PATH];
        // The last case ends in the byte 0x5c, but as a trail byte; looking at the final byte
        // alone would leave out the separator.
        EXPECT_TRUE(JoinPath(out, sizeof out, c.folder, c.name, kGbk)) << c.folder;
        EXPECT_STREQ(out, c.joined);
    }
}

TEST(UninstallPaths, JoinRefusesWhatDoesNotFit)
{
    char out[MAX_PATH];
    std::string folder(250, 'a');
    // 250 characters, a separator and 8 more make 259, which with the terminator exactly fills
    // MAX_PATH (260). One more character must fail.
    EXPECT_TRUE(JoinPath(out, sizeof out, folder.c_str(), "12345678"));
    EXPECT_EQ(std::string(out).size(), 259u);
    EXPECT_FALSE(JoinPath(out, sizeof out, folder.c_str(), "123456789"));
    // A refused join leaves an empty string, not a shortened path that could name another folder.
    EXPECT_STREQ(out, "");
}

TEST(UninstallPaths, TvFolderNameInAnyCase)
{
    for (const char *name : {"tv", "TV", "Tv", "tV"})
        EXPECT_TRUE(IsTvFolderName(name)) << name;
    for (const char *name : {"tv2", "television", "t", "", "tv ", "\xa3\xd4\xa3\xd6"})
        EXPECT_FALSE(IsTvFolderName(name)) << name;
}

TEST(UninstallPaths, ClientLayoutOnlyForTvFolderWellBelowARoot)
{
    struct Case {
        const char *installerFile;
        const char *installerFolder;  // nullptr: not the client's layout
        const char *clientFolder;
    } cases[] = {
        {"C:\\Games\\QTVN Box\\tv\\plugsetup.exe", "C:\\Games\\QTVN Box\\tv", "C:\\Games\\QTVN Box\\"},
        {"D:\\Client\\TV\\plugsetup.exe", "D:\\Client\\TV", "D:\\Client\\"},
        {"\\\\server\\share\\client\\Tv\\plugsetup.exe", "\\\\server\\share\\client\\Tv",
         "\\\\server\\share\\client\\"},
        {"C:\\Games\\tv2\\plugsetup.exe", nullptr, nullptr},
        {"C:\\Games\\television\\plugsetup.exe", nullptr, nullptr},
        {"C:\\tv\\plugsetup.exe", nullptr, nullptr},
        {"C:\\plugsetup.exe", nullptr, nullptr},
        {"\\\\server\\share\\tv\\plugsetup.exe", nullptr, nullptr},
        {"\\\\server\\tv\\plugsetup.exe", nullptr, nullptr},
        {"\\\\?\\C:\\Games\\tv\\plugsetup.exe", nullptr, nullptr},
        {"Games\\tv\\plugsetup.exe", nullptr, nullptr},
        {"plugsetup.exe", nullptr, nullptr},
        {"C:\\Games\\" TRAIL_BACKSLASH_CHAR "tv\\plugsetup.exe", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        ClientLayout layout;
        bool found = FindClientLayoutByName(c.installerFile, layout, kGbk);
        EXPECT_EQ(found, c.installerFolder != nullptr) << c.installerFile;
        // Testing the expectation as well keeps a layout found by mistake from being compared with
        // nullptr; the mismatch is already reported above.
        if (found && c.installerFolder) {
            EXPECT_STREQ(layout.installerFolder, c.installerFolder);
            EXPECT_STREQ(layout.clientFolder, c.clientFolder);
        }
    }
}

TEST(UninstallPaths, FolderNamedTvOnlyOnceTheTrailByteIsNoSeparator)
{
    // The same bytes read as Western text end in a folder named tv.
    ClientLayout layout;
    // In code page 1252 the 0x5c does separate, so the client folder ends after the lone 0x81.
    EXPECT_TRUE(FindClientLayoutByName("C:\\Games\\" TRAIL_BACKSLASH_CHAR "tv\\plugsetup.exe", layout, kWestern));
    EXPECT_STREQ(layout.clientFolder, "C:\\Games\\\x81\\");
}

TEST(UninstallProgress, ThirteenStepsFillTheBar)
{
    // Each value is step * 100 / 13 rounded down: step 1 gives 7 (7.69), step 7 gives 53 (53.8),
    // and step 13 exactly 100.
    const int expected[kUninstallSteps] = {7, 15, 23, 30, 38, 46, 53, 61, 69, 76, 84, 92, 100};
    for (int step = 1; step <= kUninstallSteps; ++step)
        EXPECT_EQ(BarPosition(step), expected[step - 1]) << step;
}

}  // namespace
