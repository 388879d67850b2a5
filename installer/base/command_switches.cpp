#include "command_switches.h"

#include "command_line.h"

namespace plugsetup {

namespace {

// Log and LogToPath are kept apart so that a bare /LOG asks for the default path while /LOG= with
// nothing after it is an error.
enum class SwitchKind { Silent, Log, LogToPath, Help };

struct SwitchName {
    const wchar_t *name;
    SwitchKind kind;
};

// Compared without regard to letter case, after the leading "/" or "-".
const SwitchName kSwitchNames[] = {
    {L"s", SwitchKind::Silent},
    {L"log", SwitchKind::Log},
    {L"log=", SwitchKind::LogToPath},
    {L"?", SwitchKind::Help},
};

// Changes A to Z only, so the result does not depend on the user's locale.
wchar_t LowerAscii(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') ? wchar_t(c - L'A' + L'a') : c;
}

std::wstring LowerAscii(std::wstring text)
{
    for (wchar_t &c : text)
        c = LowerAscii(c);
    return text;
}

bool IsSwitchStart(const std::wstring &argument)
{
    return !argument.empty() && (argument[0] == L'/' || argument[0] == L'-');
}

// The first-argument test as the install worker makes it: the token as the
// tokenizer returns it (quotes kept), its first two characters lower-cased.
bool FirstArgumentIs(const std::wstring &commandLine, wchar_t letter)
{
    // Only two characters are compared, so /uxyz counts as /u, while a quoted "/u" does not: its
    // first character is the quote.
    std::wstring argument = PickCommandLineToken(commandLine, 2, 1);
    return argument.size() >= 2 && (argument[0] == L'/' || argument[0] == L'-') && LowerAscii(argument[1]) == letter;
}

// The switch an argument names, and for /LOG=path the path; false when it
// names none.
bool FindSwitch(const std::wstring &argument, SwitchKind &kind, std::wstring &value)
{
    if (!IsSwitchStart(argument))
        return false;
    std::wstring body = argument.substr(1);
    size_t equals = body.find(L'=');
    // The equals sign stays in the name to tell "log=" from "log". /LOG=C:\X.txt gives the name
    // "log=" and the value C:\X.txt, in its own letter case; /S=1 gives "s=", which matches no
    // row.
    std::wstring name = LowerAscii(equals == std::wstring::npos ? body : body.substr(0, equals + 1));
    for (const SwitchName &known : kSwitchNames) {
        if (name == known.name) {
            kind = known.kind;
            value = equals == std::wstring::npos ? std::wstring() : body.substr(equals + 1);
            return true;
        }
    }
    return false;
}

// Keeps the first refusal only: the log names what stopped the run.
void Refuse(CommandSwitches &switches, const std::wstring &why)
{
    if (!switches.bad)
        switches.refusal = why;
    switches.bad = true;
}

// Why an argument that names no switch is refused.
std::wstring RefusalOf(const std::wstring &argument)
{
    if (!IsSwitchStart(argument))
        return L"a word, not a switch: " + argument;
    wchar_t letter = argument.size() >= 2 ? LowerAscii(argument[1]) : L'\0';
    if (letter == L'u' || letter == L'a')
        return argument + L" counts only as the first argument, unquoted";
    return L"unknown switch " + argument;
}

}  // namespace

// For plugsetup /LOG="C:\my logs\a.log" /S the result is /LOG=C:\my logs\a.log and /S. A quote
// left open runs to the end of the text.
std::vector<std::wstring> SplitArguments(const std::wstring &commandLine)
{
    std::vector<std::wstring> arguments;
    std::wstring current;
    bool inToken = false;
    bool quoted = false;
    for (wchar_t c : commandLine) {
        if (c == L'"') {
            quoted = !quoted;
            // Set by the quote itself, so that "" yields an empty argument instead of vanishing.
            inToken = true;
        } else if (c == L' ' && !quoted) {
            if (inToken)
                arguments.push_back(current);
            current.clear();
            inToken = false;
        } else {
            current += c;
            inToken = true;
        }
    }
    if (inToken)
        arguments.push_back(current);
    // The program's own name is not an argument.
    if (!arguments.empty())
        arguments.erase(arguments.begin());
    return arguments;
}

CommandSwitches ParseCommandSwitches(const std::wstring &commandLine)
{
    CommandSwitches switches;
    switches.uninstall = FirstArgumentIs(commandLine, L'u');
    switches.twice = FirstArgumentIs(commandLine, L'a');
    std::vector<std::wstring> arguments = SplitArguments(commandLine);
    for (size_t i = 0; i < arguments.size(); ++i) {
        SwitchKind kind;
        std::wstring value;
        if (!FindSwitch(arguments[i], kind, value)) {
            // /u and /a are read from the first argument alone.
            bool firstArgumentSwitch = i == 0 && (switches.uninstall || switches.twice);
            if (!firstArgumentSwitch)
                Refuse(switches, RefusalOf(arguments[i]));
            continue;
        }
        switch (kind) {
        case SwitchKind::Silent:
            switches.silent = true;
            break;
        case SwitchKind::Help:
            switches.help = true;
            break;
        case SwitchKind::Log:
        case SwitchKind::LogToPath:
            if (switches.log != LogRequest::None)
                Refuse(switches, L"a second log switch: " + arguments[i]);
            else if (kind == SwitchKind::LogToPath && value.empty())
                Refuse(switches, L"no path after " + arguments[i]);
            switches.log = kind == SwitchKind::Log ? LogRequest::DefaultPath : LogRequest::GivenPath;
            switches.logPath = value;
            break;
        }
    }
    return switches;
}

}  // namespace plugsetup
