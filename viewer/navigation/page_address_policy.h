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

// Whether `address` may load in `frame`: http and https, about:blank and the
// script addresses of a page's links; inside a page also about:srcdoc, the
// address of a frame written by its page (no other about: text: the engine
// would show it as a page). The scheme must open the address exactly (letter
// case aside): anything else, leading blanks included, is refused.
bool MayLoadInBox(std::wstring_view address, PageFrame frame);

}  // namespace tvdesk
