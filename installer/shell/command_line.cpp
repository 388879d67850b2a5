/*
 * Cuts single tokens out of a command line by position, and tests a token for a one-letter switch.
 */
#include "shell/command_line.h"

// Numbering starts at `current`. With 0, the text "a b"c d yields "a b" with its quotes as token
// 0, c as 1 and d as 2. An empty result means either too few tokens or an unclosed quote.
std::string PickCommandLineToken(const std::string &text, int wanted, int current)
{
    size_t pos = 0;
    for (;;) {
        // Blanks are skipped one at a time; tabs are not separators.
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
        if (pos >= text.size())
            return std::string();
        size_t next;
        if (text[pos] == '"') {
            size_t close = text.find('"', pos + 1);
            if (close == std::string::npos)
                return std::string();
            if (wanted == current)
                return text.substr(pos, close - pos + 1);
            // Whatever follows the closing quote begins the next token.
            next = close + 1;
        } else {
            size_t blank = text.find(' ', pos);
            if (blank == std::string::npos)
                return wanted == current ? text.substr(pos) : std::string();
            if (wanted == current)
                return text.substr(pos, blank - pos);
            next = blank + 1;
        }
        pos = next;
        ++current;
    }
}

bool IsSwitch(const std::string &loweredPrefix, char letter)
{
    if (loweredPrefix.size() < 2)
        return false;
    // The comparison is exact, so `letter` must be lower case; longer words match too, as /silent
    // does for 's'.
    return (loweredPrefix[0] == '-' || loweredPrefix[0] == '/') && loweredPrefix[1] == letter;
}
