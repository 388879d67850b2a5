/*
 * Asks the font mapper for 宋体 first and accepts the result only if it reports the GB2312 character
 * set, as the mapper substitutes another face instead of failing.
 */
#include "cjk_font.h"

#include <utility>

namespace tvdesk {

namespace {

win32::Font MakeFont(int pixelHeight, int weight, const wchar_t *face)
{
    // A negative height asks for the character height, without the internal leading.
    return win32::Font(CreateFontW(-pixelHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, GB2312_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                            DEFAULT_PITCH | FF_DONTCARE, face));
}

// True when the mapper gave a face that carries Chinese glyphs.
bool HasChineseGlyphs(HFONT font)
{
    win32::WindowDc screen(nullptr);
    if (!screen)
        return false;
    win32::Selection selected(screen.get(), font);
    TEXTMETRICW metrics = {};
    return GetTextMetricsW(screen.get(), &metrics) && metrics.tmCharSet == GB2312_CHARSET;
}

}  // namespace

win32::Font CreateCjkFont(int pixelHeight, int weight)
{
    win32::Font font = MakeFont(pixelHeight, weight, L"\x5B8B\x4F53");  // 宋体
    if (font && HasChineseGlyphs(font.get()))
        return font;
    win32::Font fallback = MakeFont(pixelHeight, weight, L"WenQuanYi Micro Hei");
    // If the second font cannot be made, the first is returned, even if empty.
    return fallback ? std::move(fallback) : std::move(font);
}

}  // namespace tvdesk
