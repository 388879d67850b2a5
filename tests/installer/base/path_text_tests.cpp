// Path text: a folder and a name joined with one backslash between them,
// never cut short, and folders made level by level.
#include "installer_driver.h"
#include "path_text.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <string>

using namespace plugsetup;

namespace {

// Characters that the A calls of a Western system hand back as a backslash
// (best-fit look-alikes), and one whose GBK trail byte is a backslash: in
// the wide text each is a character of a name, never a separator.
#define FULLWIDTH_BACKSLASH L"\uFF3C"
#define SET_MINUS L"\u2216"
#define TRAIL_BACKSLASH_CHAR L"\u8aa0"

TEST(PathText, JoinAddsOneBackslashOnlyWhereMissing)
{
    struct Case {
        const wchar_t *folder;
        const wchar_t *name;
        const wchar_t *joined;
    } cases[] = {
        {L"C:\\data", L"QTVN\\tv\\", L"C:\\data\\QTVN\\tv\\"},
        {L"C:\\data\\", L"QTVN\\tv\\", L"C:\\data\\QTVN\\tv\\"},
        {L"", L"QTVN\\tv\\", L"QTVN\\tv\\"},
        {L"C:\\" TRAIL_BACKSLASH_CHAR, L"x", L"C:\\" TRAIL_BACKSLASH_CHAR L"\\x"},
        {L"C:\\a" FULLWIDTH_BACKSLASH, L"QTVN", L"C:\\a" FULLWIDTH_BACKSLASH L"\\QTVN"},
        {L"C:\\a" SET_MINUS, L"QTVN", L"C:\\a" SET_MINUS L"\\QTVN"},
    };
    for (const Case &c : cases) {
        std::wstring out = L"left over";
        EXPECT_TRUE(JoinPath(out, c.folder, c.name));
        EXPECT_EQ(out, c.joined);
    }
}

// The longest path that fits MAX_PATH with its terminator is taken, one
// character more is refused and leaves nothing of a path behind.
TEST(PathText, JoinRefusesWhatDoesNotFit)
{
    struct Case {
        std::wstring folder;
        std::wstring name;
        bool fits;
    } cases[] = {
        {std::wstring(MAX_PATH - 1 - 9, L'd'), L"QTVN\\tv\\", true},
        {std::wstring(MAX_PATH - 9, L'd'), L"QTVN\\tv\\", false},
        {std::wstring(250, L'f') + L"\\", L"12345678", true},
        {std::wstring(250, L'f') + L"\\", L"123456789", false},
        {L"", std::wstring(MAX_PATH, L'n'), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder.size());
        std::wstring out = L"left over";
        EXPECT_EQ(JoinPath(out, c.folder, c.name), c.fits);
        EXPECT_EQ(out.size(), c.fits ? size_t(MAX_PATH - 1) : 0u);
    }
}

// A path reserved for MAX_PATH characters is joined into in place.
TEST(PathText, JoinIntoAReservedPathKeepsItsStorage)
{
    std::wstring out;
    out.reserve(MAX_PATH);
    const wchar_t *storage = out.data();
    EXPECT_TRUE(JoinPath(out, std::wstring(200, L'd'), L"name.dll"));
    EXPECT_EQ(out.data(), storage);
}

TEST(PathText, EveryMissingLevelIsCreated)
{
    ScratchFolderBelow scratch(TempFolder());
    const std::wstring folder = Widen(scratch.path()) + L"one\\two\\three\\";
    CreateFolderLevels(folder);
    EXPECT_EQ(GetFileAttributesW(folder.c_str()), DWORD(FILE_ATTRIBUTE_DIRECTORY));
}

} // namespace
