// Which addresses the browser box lets a page reach. The box shows
// third-party pages: only the web may load there, never a local file, a
// share or a protocol that the system would hand to another program.
#pragma once

#include <string_view>

namespace tvdesk {

enum class PageFrame {
    Top,    // the page the box shows
    Inner,  // a frame inside that page
};

// Whether `address` may load in `frame`: http and https, and about:blank;
// inside a page also the script and about: addresses pages use for their
// frames and links. The scheme must open the address exactly (letter case
// aside): anything else, leading blanks included, is refused.
bool MayLoadInBox(std::wstring_view address, PageFrame frame);

// Whether `address` may be handed to the user's default browser: http and https only.
bool MayOpenOutside(std::wstring_view address);

}  // namespace tvdesk
