// tvdesk-channels: the user's channel list and a programme guide as tvdesk
// reads them, from the command line, for checking them on the build machine.
//   list FILE   one line per channel, NAME<TAB>GROUP<TAB>ADDRESS ADDRESS…,
//               then "N channels, M addresses"; skipped lines on stderr
//   guide FILE ID 'YYYY-MM-DD HH:MM:SS +HHMM'
//               the programme guide (XMLTV, plain or gzipped) at that moment
//               on the channel whose tvg-id (or else name) is ID:
//               "now<TAB>START<TAB>STOP<TAB>TITLE" and "next<TAB>…", each
//               when there is one, times as YYYY-MM-DD HH:MM in the moment's
//               offset; damage and cuts on stderr
// Exit codes: 0 done, 1 a file it cannot read or a list or guide it refuses,
// 2 usage (a malformed moment too).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tvdesk {

// `args` without the program name; returns the exit code.
int RunChannelsCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

}  // namespace tvdesk
