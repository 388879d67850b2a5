// tvdesk-channels guide FILE ID MOMENT: what a programme guide has on a
// channel at a moment, as tvdesk reads the guide.
#pragma once

#include <ostream>
#include <string>

namespace tvdesk {

// Prints "now" and "next" lines; returns the exit code (0, 1 for a file it
// cannot read or a guide it refuses, 2 for a malformed moment).
int RunGuideCommand(const std::string &file, const std::string &id, const std::string &moment, std::ostream &out,
                    std::ostream &err);

}  // namespace tvdesk
