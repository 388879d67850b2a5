// The calendar core speaks UTF-8; the controls draw with the wide API.
#pragma once

#include <string>

namespace tvdesk {

// UTF-8 to UTF-16; invalid input gives an empty text.
std::wstring Utf8ToWide(const std::string &text);

}  // namespace tvdesk
