// The portable code speaks UTF-8; the window and the controls use the wide API.
#pragma once

#include <windows.h>

#include <string>

namespace tvdesk {

// UTF-8 to UTF-16; invalid input gives an empty text.
std::wstring Utf8ToWide(const std::string &text);
// UTF-16 to UTF-8; unpaired surrogates give an empty text.
std::string WideToUtf8(const std::wstring &text);
// The whole window text, however long.
std::wstring ReadWindowText(HWND window);

}  // namespace tvdesk
