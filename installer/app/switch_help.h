// The text of /?: the switches and the exit codes of a silent run.
#pragma once

#include <string>

namespace plugsetup {

std::wstring SwitchHelpText();

}  // namespace plugsetup
