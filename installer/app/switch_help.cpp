/*
 * Builds the /? text from two tables, the switches here and the shared exit code meanings, one
 * tab-separated line per row.
 */
#include "switch_help.h"

#include "exit_codes.h"

namespace plugsetup {

namespace {

struct SwitchLine {
    const wchar_t *name;
    const wchar_t *meaning;
};

// Only text: the parser has its own table, so a switch added there needs a row here too. /a is
// accepted but not listed.
const SwitchLine kSwitchLines[] = {
    {L"/u", L"uninstall (first argument only)"},
    {L"/S", L"silent: no window, no question; the exit code tells the outcome"},
    {L"/LOG", L"write a UTF-8 log to %TEMP%\\plugsetup-YYYYMMDD-HHMMSS.log"},
    {L"/LOG=path", L"write the log to path"},
    {L"/?", L"show this text"},
};

}  // namespace

std::wstring SwitchHelpText()
{
    std::wstring text = L"plugsetup [/u] [/S] [/LOG[=path]] [/?]\n\n";
    for (const SwitchLine &line : kSwitchLines)
        text += std::wstring(line.name) + L"\t" + line.meaning + L"\n";
    text += L"\nExit codes of a silent run:\n";
    for (const ExitCodeMeaning &exit : kExitCodeMeanings)
        text += std::to_wstring(exit.code) + L"\t" + exit.meaning + L"\n";
    return text;
}

}  // namespace plugsetup
