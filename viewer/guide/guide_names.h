// How a list channel's name meets a guide channel's display-name: compared
// without letter case, spaces and hyphens, so that "CCTV-1", "cctv1" and
// "CCTV 1" are one name.
#pragma once

#include <string>
#include <string_view>

namespace tvdesk {

// The name as it is compared: full-width ASCII forms (U+FF01 to U+FF5E,
// "ＣＣＴＶ－１") as their ASCII letters, digits and signs; ASCII letters in
// lower case; spaces (ASCII, no-break and the ideographic space) and hyphens
// (ASCII, full-width, U+2010 and U+2011) left out. Other characters are
// compared as they are.
std::string NameMatchKey(std::string_view name);

}  // namespace tvdesk
