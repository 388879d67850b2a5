/*
 * Reads the second token of the ANSI command line, keeps at most two bytes of it, lowers them and
 * leaves the comparison to IsSwitch.
 */
#include "first_argument.h"

#include "command_line.h"

#include <windows.h>

namespace plugsetup {

bool FirstArgumentIs(char letter)
{
    std::string argument = PickCommandLineToken(GetCommandLineA(), 2, 1);
    char prefix[3] = {};
    lstrcpynA(prefix, argument.c_str(), sizeof prefix);
    // Multibyte-aware in the process code page.
    CharLowerBuffA(prefix, DWORD(lstrlenA(prefix)));
    return IsSwitch(prefix, letter);
}

}  // namespace plugsetup
