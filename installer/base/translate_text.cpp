#include "translate_text.h"

#include "message_catalogue.h"
#include "wide_text.h"

#include <windows.h>

namespace plugsetup {

std::wstring TranslateText(const char *english)
{
    // Asked on every call: the code page is the system's, not a cached guess.
    // The Chinese wording is chosen only under code page 936, whose bytes it
    // is; the English texts read the same in every ANSI code page.
    UINT codePage = GetACP();
    return win32::WideFrom(TranslateForCodePage(english, codePage), codePage);
}

std::wstring UntranslatedText(const char *english)
{
    return win32::WideFrom(english, CP_ACP);
}

}  // namespace plugsetup
