// The text to show for an English text: its Chinese wording when the
// system's ANSI code page is 936, else the text itself. Never allocates.
#pragma once

namespace plugsetup {

const char *TranslateText(const char *text);

}  // namespace plugsetup
