#include "translate_text.h"

#include "message_catalogue.h"

#include <windows.h>

namespace plugsetup {

const char *TranslateText(const char *text)
{
    // Asked on every call: the code page is the system's, not a cached guess.
    return TranslateForCodePage(text, GetACP());
}

}  // namespace plugsetup
