// The switches of the command line: /S, /LOG and /? anywhere, /u and /a
// only as the first argument, and everything a silent run must refuse.
#include "command_switches.h"

#include <gtest/gtest.h>

using namespace plugsetup;

namespace {

struct SwitchCase {
    const wchar_t *commandLine;
    bool uninstall;
    bool twice;
    bool silent;
    bool help;
    LogRequest log;
    const wchar_t *logPath;
    bool bad;
};

constexpr LogRequest kNoLog = LogRequest::None;
constexpr LogRequest kDefaultLog = LogRequest::DefaultPath;
constexpr LogRequest kGivenLog = LogRequest::GivenPath;

const SwitchCase kSwitchCases[] = {
    {L"plugsetup.exe", false, false, false, false, kNoLog, L"", false},
    {L"plugsetup.exe /u", true, false, false, false, kNoLog, L"", false},
    {L"plugsetup.exe -Uninstall", true, false, false, false, kNoLog, L"", false},
    {L"plugsetup.exe /a1", false, true, false, false, kNoLog, L"", false},
    {L"plugsetup.exe /S", false, false, true, false, kNoLog, L"", false},
    {L"plugsetup.exe -s", false, false, true, false, kNoLog, L"", false},
    {L"plugsetup.exe /u /S", true, false, true, false, kNoLog, L"", false},
    {L"\"C:\\Program Files\\plugsetup.exe\" /U /s", true, false, true, false, kNoLog, L"", false},
    {L"plugsetup.exe /a /S", false, true, true, false, kNoLog, L"", false},
    // Only the first argument counts for /u and /a; elsewhere they are refused.
    {L"plugsetup.exe x /u", false, false, false, false, kNoLog, L"", true},
    {L"plugsetup.exe /S /u", false, false, true, false, kNoLog, L"", true},
    {L"plugsetup.exe /S /a", false, false, true, false, kNoLog, L"", true},
    // A quoted first argument is not the switch.
    {L"plugsetup.exe \"/u\" /S", false, false, true, false, kNoLog, L"", true},
    // Tabs do not separate arguments.
    {L"plugsetup.exe\t/u /S", false, false, true, false, kNoLog, L"", false},
    {L"plugsetup.exe /S /LOG", false, false, true, false, kDefaultLog, L"", false},
    {L"plugsetup.exe /log /s", false, false, true, false, kDefaultLog, L"", false},
    {L"plugsetup.exe /S /LOG=C:\\logs\\run.log", false, false, true, false, kGivenLog, L"C:\\logs\\run.log", false},
    {L"plugsetup.exe /S /Log=\"C:\\my logs\\run.log\"", false, false, true, false, kGivenLog, L"C:\\my logs\\run.log",
     false},
    {L"plugsetup.exe /S \"/LOG=C:\\my logs\\run.log\"", false, false, true, false, kGivenLog, L"C:\\my logs\\run.log",
     false},
    {L"plugsetup.exe /u /LOG=C:\\\u65e5\u5fd7\\run.log", true, false, false, false, kGivenLog,
     L"C:\\\u65e5\u5fd7\\run.log", false},
    {L"plugsetup.exe /S /LOG=", false, false, true, false, kGivenLog, L"", true},
    {L"plugsetup.exe /S /LOG=\"\"", false, false, true, false, kGivenLog, L"", true},
    {L"plugsetup.exe /S /LOG /LOG=x.log", false, false, true, false, kGivenLog, L"x.log", true},
    {L"plugsetup.exe /S /x", false, false, true, false, kNoLog, L"", true},
    {L"plugsetup.exe /S /Silent", false, false, true, false, kNoLog, L"", true},
    {L"plugsetup.exe /S /LOG:x.log", false, false, true, false, kNoLog, L"", true},
    {L"plugsetup.exe /S word", false, false, true, false, kNoLog, L"", true},
    {L"plugsetup.exe /?", false, false, false, true, kNoLog, L"", false},
    {L"plugsetup.exe /S -?", false, false, true, true, kNoLog, L"", false},
    {L"", false, false, false, false, kNoLog, L"", false},
};

TEST(CommandSwitches, ReadsEachCommandLineOfTheTable)
{
    for (const SwitchCase &c : kSwitchCases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.commandLine)));
        CommandSwitches switches = ParseCommandSwitches(c.commandLine);
        EXPECT_EQ(switches.uninstall, c.uninstall);
        EXPECT_EQ(switches.twice, c.twice);
        EXPECT_EQ(switches.silent, c.silent);
        EXPECT_EQ(switches.help, c.help);
        EXPECT_EQ(switches.log, c.log);
        EXPECT_EQ(switches.logPath, c.logPath);
        EXPECT_EQ(switches.bad, c.bad);
    }
}

struct RefusalCase {
    const wchar_t *commandLine;
    const wchar_t *refusal;
};

// A silent run's log names what it refused: the first argument at fault.
TEST(CommandSwitches, NamesTheFirstArgumentRefused)
{
    const RefusalCase cases[] = {
        {L"plugsetup.exe /S /X /LOG=x.log", L"unknown switch /X"},
        {L"plugsetup.exe /S word /x", L"a word, not a switch: word"},
        {L"plugsetup.exe /S /u", L"/u counts only as the first argument, unquoted"},
        {L"plugsetup.exe \"/u\" /S", L"/u counts only as the first argument, unquoted"},
        {L"plugsetup.exe /S /LOG=", L"no path after /LOG="},
        {L"plugsetup.exe /S /LOG /log=x.log", L"a second log switch: /log=x.log"},
        {L"plugsetup.exe /u /S /LOG", L""},
    };
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.commandLine)));
        CommandSwitches switches = ParseCommandSwitches(c.commandLine);
        EXPECT_EQ(switches.refusal, c.refusal);
        EXPECT_EQ(switches.bad, c.refusal[0] != L'\0');
    }
}

}  // namespace
