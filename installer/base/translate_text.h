// The texts the installer shows, as wide text, converted once where they
// are looked up.
#pragma once

#include <string>

namespace plugsetup {

// The wording for an English catalogue text: its Chinese wording when the
// system's ANSI code page is 936, else the text itself.
std::wstring TranslateText(const char *english);
// An English text that never passes the catalogue.
std::wstring UntranslatedText(const char *english);

}  // namespace plugsetup
