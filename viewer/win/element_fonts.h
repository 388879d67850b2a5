// Fonts of the layout's texts.
#pragma once

#include <windows.h>

#include "layout.h"

namespace tvdesk {

// A new font for `font`.
HFONT CreateElementFont(const FontDescription &font);

}  // namespace tvdesk
