/*
 * Finds one token of a command line by its number, in narrow or wide text through one shared
 * template, and tests a lowered prefix for a switch letter.
 */
#include "command_line.h"

namespace plugsetup {

namespace {

// For "C:\a b\x.exe" /u with wanted 2 and current 1, the quoted name is token 1 and is passed
// over; the scan resumes after its closing quote, skips the blank and returns /u.
template <typename Text>
Text PickToken(const Text &text, int wanted, int current)
{
    size_t pos = 0;
    for (;;) {
        // Blanks are skipped one at a time; tabs are not separators.
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
        if (pos >= text.size())
            return Text();
        size_t next;
        if (text[pos] == '"') {
            size_t close = text.find('"', pos + 1);
            if (close == Text::npos)
                return Text();
            if (wanted == current)
                return text.substr(pos, close - pos + 1);
            // Whatever follows the closing quote begins the next token.
            next = close + 1;
        } else {
            // A quote counts only at the start of a token: /LOG="a b" is cut at the blank inside
            // it.
            size_t blank = text.find(' ', pos);
            if (blank == Text::npos)
                return wanted == current ? text.substr(pos) : Text();
            if (wanted == current)
                return text.substr(pos, blank - pos);
            next = blank + 1;
        }
        pos = next;
        ++current;
    }
}

}  // namespace

std::string PickCommandLineToken(const std::string &text, int wanted, int current)
{
    return PickToken(text, wanted, current);
}

std::wstring PickCommandLineToken(const std::wstring &text, int wanted, int current)
{
    return PickToken(text, wanted, current);
}

bool IsSwitch(const std::string &loweredPrefix, char letter)
{
    if (loweredPrefix.size() < 2)
        return false;
    return (loweredPrefix[0] == '-' || loweredPrefix[0] == '/') && loweredPrefix[1] == letter;
}

}  // namespace plugsetup
