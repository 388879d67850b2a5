#include "switch_help.h"

#include "exit_codes.h"

namespace plugsetup {

namespace {

struct SwitchLine {
    const wchar_t *name;
    const wchar_t *meaning;
};

// Each meaning short enough for one line of the box: a line that wraps
// breaks wherever the box likes (inside a file name, say).
const SwitchLine kSwitchLines[] = {
    {L"/u", L"uninstall (first argument only)"},
    {L"/S", L"silent: no window, no question"},
    {L"/LOG", L"write a UTF-8 log in %TEMP%"},
    {L"/LOG=path", L"write the log to path"},
    {L"/?", L"show this text"},
};

// The name, then its meaning after a dash: no tab stop to miss, whatever
// the names' widths in the box's font.
std::wstring HelpLine(const std::wstring &name, const wchar_t *meaning)
{
    return name + L" \u2013 " + meaning + L"\n";
}

}  // namespace

std::wstring SwitchHelpText()
{
    std::wstring text = L"plugsetup [/u] [/S] [/LOG[=path]] [/?]\n\n";
    for (const SwitchLine &line : kSwitchLines)
        text += HelpLine(line.name, line.meaning);
    text += L"\nExit codes of a silent run:\n";
    for (const ExitCodeMeaning &exit : kExitCodeMeanings)
        text += HelpLine(std::to_wstring(exit.code), exit.meaning);
    return text;
}

}  // namespace plugsetup
