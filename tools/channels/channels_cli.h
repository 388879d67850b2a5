// tvdesk-channels: the user's channel list as tvdesk reads it, from the
// command line, for checking a list on the build machine.
//   list FILE   one line per channel, NAME<TAB>GROUP<TAB>ADDRESS ADDRESS…,
//               then "N channels, M addresses"; skipped lines on stderr
// Exit codes: 0 done, 1 a file it cannot read or a list it refuses, 2 usage.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tvdesk {

// `args` without the program name; returns the exit code.
int RunChannelsCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

}  // namespace tvdesk
