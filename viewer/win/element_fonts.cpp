#include "element_fonts.h"

#include "display_scale.h"

namespace tvdesk {

HFONT CreateElementFont(const FontDescription &font, int dpi)
{
    // A negative height asks for the character height, a positive one for
    // the cell height. The character set lets the font mapper pick a face
    // with the glyphs when the named one is missing (楷体_GB2312 is absent
    // from newer systems, 宋体 from Wine).
    const int pixels = ScaleForDpi(font.height, dpi);
    const int height = font.cellHeight ? pixels : -pixels;
    return CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, font.charset,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       font.face);
}

}  // namespace tvdesk
