// UTF-8 <-> UTF-16 for the portable code's texts and the wide Win32 calls.
#pragma once

#include <windows.h>

#include <string>

namespace tvdesk {

std::wstring ToUtf16(const std::string &text);
std::string ToUtf8(const std::wstring &text);
// The whole window text, however long.
std::wstring ReadWindowText(HWND window);

}  // namespace tvdesk
