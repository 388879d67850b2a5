// Splitting the process command line into tokens. Portable text logic.
#pragma once

#include <string>

namespace plugsetup {

// The token numbered `wanted` in `text`, counting the first token as
// `current`: blanks separate tokens, a double-quoted token keeps its quotes
// and ends at its closing quote. Empty when there is no such token or when a
// quote is left open before it. The whole text is scanned, however long.
std::string PickCommandLineToken(const std::string &text, int wanted, int current);
// The same for the wide command line.
std::wstring PickCommandLineToken(const std::wstring &text, int wanted, int current);

// The switch test on a first argument already lower-cased: true when its
// first two bytes are "-x" or "/x" for the switch letter x.
bool IsSwitch(const std::string &loweredPrefix, char letter);

}  // namespace plugsetup
