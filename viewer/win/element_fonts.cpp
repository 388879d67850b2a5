#include "element_fonts.h"

namespace tvdesk {

HFONT CreateElementFont(const FontDescription &font)
{
    // A negative height asks for the character height, a positive one for
    // the cell height. The character set lets the font mapper pick a face
    // with the glyphs when the named one is missing (楷体_GB2312 is absent
    // from newer systems, 宋体 from Wine).
    const int height = font.cellHeight ? font.height : -font.height;
    return CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, font.charset,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       font.face);
}

}  // namespace tvdesk
