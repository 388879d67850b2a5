// Fonts of the layout's texts.
#pragma once

#include <windows.h>

#include "layout.h"

namespace tvdesk {

// A new font for `font` at the display scale `dpi` (96 is 100 %).
HFONT CreateElementFont(const FontDescription &font, int dpi = 96);

}  // namespace tvdesk
