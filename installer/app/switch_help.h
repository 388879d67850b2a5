// The text of /?: the switches and the exit codes of a silent run.
#pragma once

#include <string>

std::wstring SwitchHelpText();
