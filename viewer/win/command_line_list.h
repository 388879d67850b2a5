// `tvdesk.exe PATH-OR-ADDRESS`: the list the user names on the command line.
#pragma once

#include <string>

namespace tvdesk {

// The first argument after the program's name, or empty: none given, or one
// over the setting's bound. Other arguments are ignored.
std::wstring ListFromCommandLine(const wchar_t *commandLine);

}  // namespace tvdesk
