#include "element_fonts.h"

namespace tvdesk {

HFONT CreateElementFont(const FontSpec &spec)
{
    // A negative height asks for the character height, a positive one for
    // the cell height; the character set
    // lets the font mapper pick a face with the glyphs when the named one is
    // missing (楷体_GB2312 is absent from newer systems).
    return CreateFontW(spec.cellHeight ? spec.height : -spec.height, 0, 0, 0, spec.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, spec.charset,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       spec.face);
}

}  // namespace tvdesk
