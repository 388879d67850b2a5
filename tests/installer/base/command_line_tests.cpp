// Splitting the command line: only the first argument after the program
// name counts, so its boundaries must be found exactly.
#include "command_line.h"

#include <gtest/gtest.h>

using namespace plugsetup;

namespace {

struct TokenCase {
    const char *text;
    int wanted;
    const char *token;
};

const TokenCase kTokenCases[] = {
    {"plugsetup.exe", 2, ""},
    {"plugsetup.exe /u", 2, "/u"},
    {"\"C:\\Program Files\\plugsetup.exe\" /u", 2, "/u"},
    {"\"C:\\Program Files\\plugsetup.exe\"", 1, "\"C:\\Program Files\\plugsetup.exe\""},
    {"   plugsetup.exe    -a   x", 2, "-a"},
    {"   plugsetup.exe    -a   x", 3, "x"},
    {"plugsetup.exe x /u", 2, "x"},
    {"plugsetup.exe \"/u\"", 2, "\"/u\""},
    // Characters right behind a closing quote begin the next token.
    {"\"a b\"c d", 1, "\"a b\""},
    {"\"a b\"c d", 2, "c"},
    {"\"a b\"c d", 3, "d"},
    // An open quote ends the search.
    {"plugsetup.exe \"/u", 2, ""},
    {"\"plugsetup.exe /u", 2, ""},
    // Tabs are not separators.
    {"plugsetup.exe\t/u", 2, ""},
    {"plugsetup.exe\t/u", 1, "plugsetup.exe\t/u"},
    {"", 1, ""},
    {"     ", 1, ""},
    {"plugsetup.exe ", 2, ""},
};

TEST(PickCommandLineToken, FindsEachTokenOfTheTable)
{
    for (const TokenCase &c : kTokenCases)
        EXPECT_EQ(PickCommandLineToken(c.text, c.wanted, 1), c.token) << "[" << c.text << "] #" << c.wanted;
}

TEST(PickCommandLineToken, CountsFromTheCurrentNumber)
{
    EXPECT_EQ(PickCommandLineToken("a b c", 3, 2), "b");
    EXPECT_EQ(PickCommandLineToken("a b c", 1, 2), "");
}

TEST(PickCommandLineToken, LongCommandLinesAreScannedWhole)
{
    // A program path beyond 259 characters must not hide the argument or
    // cut it short.
    std::string program = "\"C:\\" + std::string(300, 'p') + "\\plugsetup.exe\"";
    EXPECT_EQ(PickCommandLineToken(program + " /u", 2, 1), "/u");
    std::string argument(400, 'x');
    EXPECT_EQ(PickCommandLineToken("plugsetup.exe " + argument, 2, 1), argument);
}

TEST(IsSwitch, ComparesTheFirstTwoBytes)
{
    EXPECT_TRUE(IsSwitch("/u", 'u'));
    EXPECT_TRUE(IsSwitch("-u", 'u'));
    EXPECT_TRUE(IsSwitch("-a", 'a'));
    EXPECT_FALSE(IsSwitch("/a", 'u'));
    EXPECT_FALSE(IsSwitch("\"/", 'u'));
    EXPECT_FALSE(IsSwitch("u", 'u'));
    EXPECT_FALSE(IsSwitch("", 'u'));
    EXPECT_FALSE(IsSwitch("x/", 'u'));
}

}  // namespace
