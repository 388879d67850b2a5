// The main window's layout as data: every element with its layout name,
// kind, place, text, colours and font. The table is in stacking order,
// topmost first, so that the cover hides the browser box and the browser box
// hides the tools panel.
#pragma once

#include <windows.h>

#include <cstddef>

namespace tvdesk {

enum class ElementKind {
    Label,             // static text with its own background colour, or none
    TransparentLabel,  // static text drawn on the window background
    Picture,           // static showing a bitmap
    BrowserBox,
    LunarCalendar,
    Button,
    EditBox,
    DateBox,
};

// No colour of its own: the platform default for text, the window
// background for a label's background.
inline constexpr COLORREF kNoColour = CLR_INVALID;

struct FontDescription {
    const wchar_t *face;
    int height;           // character height in pixels
    bool bold;
    bool cellHeight;      // height counts the whole line cell, not only the characters
    BYTE charset;
};

struct LayoutElement {
    const char *name;  // the layout name (UTF-8), e.g. "按钮1"
    int id;
    ElementKind kind;
    int x;
    int y;
    int width;
    int height;
    const wchar_t *text;  // nullptr: channel buttons take their caption from the channel table
    COLORREF textColour;
    COLORREF background;
    FontDescription font;
    bool multiLine;  // labels and buttons whose text wraps
    bool handCursor;
};

inline constexpr int kClientWidth = 671;
inline constexpr int kClientHeight = 420;
inline constexpr int kWindowLeft = 50;
inline constexpr int kWindowTop = 50;

extern const LayoutElement kLayout[];
extern const std::size_t kLayoutCount;

// The row with this id, or nullptr.
const LayoutElement *FindElement(int id);

// The layout at a display scale (`dpi`, 96 being 100 %): every place and
// size is the table's times dpi / 96, its edges rounded to the nearest pixel,
// so that elements that touch or contain each other still do. Everything
// that places an element or the window asks here.
RECT ElementPlace(const LayoutElement &element, int dpi);
SIZE ClientSize(int dpi);
POINT WindowPlace(int dpi);

}  // namespace tvdesk
