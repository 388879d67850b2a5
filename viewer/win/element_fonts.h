// Fonts of the layout's texts.
#pragma once

#include <windows.h>

#include "layout.h"

namespace tvdesk {

// A new font for `spec`.
HFONT CreateElementFont(const FontSpec &spec);

}  // namespace tvdesk
