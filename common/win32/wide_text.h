// Every conversion between the wide text of the system calls and byte texts:
// UTF-8 (the portable code's texts, the logs) and the code pages (the
// message catalogue in the process code page, the container in 936).
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// UTF-8 to UTF-16; invalid input gives an empty text.
std::wstring Utf8ToWide(const std::string &text);
// UTF-16 to UTF-8; unpaired surrogates give an empty text.
std::string WideToUtf8(const std::wstring &text);

// A null-terminated text of `codePage`, converted whole, never refused: a
// fault in UTF-8 becomes U+FFFD; a byte another code page does not define
// becomes the system's stand-in for it (under Wine, code page 936 gives
// U+F8F5 for 0xFF and "?" for a broken pair), and the text around it stays.
std::wstring WideFrom(const char *text, UINT codePage);
// UTF-16 to UTF-8 for a log: an unpaired surrogate becomes U+FFFD, so that
// the rest of the line is kept.
std::string Utf8From(const std::wstring &text);

}  // namespace win32
