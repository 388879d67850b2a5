// A list's bytes as UTF-8 text: a UTF-8 byte-order mark is dropped, and
// text that is not UTF-8 is read as GB18030.
#pragma once

#include <string>
#include <string_view>

namespace tvdesk {

// Whether `bytes` is well-formed UTF-8 (no overlong form, no surrogate,
// nothing past U+10FFFF).
bool IsUtf8(std::string_view bytes);

// False when the bytes are neither UTF-8 nor GB18030, or hold a NUL.
bool ListTextAsUtf8(std::string_view bytes, std::string &text);

// GB18030 to UTF-8, false when the bytes are not GB18030: the one
// conversion each system does its own way (iconv, or code page 54936).
bool Gb18030ToUtf8(std::string_view bytes, std::string &utf8);

}  // namespace tvdesk
