// Fonts for Chinese text: 宋体 where the system has it (Windows), otherwise a
// face that the font mapper offers for the GB2312 character set, otherwise
// WenQuanYi Micro Hei (Wine on Linux with fonts-wqy-microhei).
#pragma once

#include "gdi_objects.h"

namespace tvdesk {

// pixelHeight is the character height in pixels; weight is FW_NORMAL, FW_BOLD...
win32::Font CreateCjkFont(int pixelHeight, int weight);

}  // namespace tvdesk
