#include "layout_elements.h"

#include <commctrl.h>

#include "channel_table.h"
#include "element_fonts.h"
#include "layout.h"
#include "lunar_month_view.h"
#include "wide_text.h"

namespace tvdesk {

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

HMENU ChildId(int id)
{
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

std::wstring ElementText(const LayoutElement &element)
{
    if (element.text)
        return element.text;
    const ChannelEntry *channel = FindButtonChannel(element.name);
    return channel ? Utf8ToWide(channel->caption) : std::wstring();
}

HWND CreateStandardChild(const wchar_t *windowClass, DWORD style, DWORD exStyle, const LayoutElement &element,
                         HWND parent)
{
    return CreateWindowExW(exStyle, windowClass, ElementText(element).c_str(), kChildStyle | style, element.x,
                           element.y, element.width, element.height, parent, ChildId(element.id),
                           GetModuleHandleW(nullptr), nullptr);
}

HWND CreateElement(const LayoutElement &element, MainWindowState &state)
{
    HWND parent = state.window;
    switch (element.kind) {
    case ElementKind::Label:
    case ElementKind::TransparentLabel: {
        DWORD style = SS_LEFT | SS_NOPREFIX;
        if (element.handCursor)
            style |= SS_NOTIFY;  // it reports clicks and takes the mouse
        return CreateStandardChild(L"STATIC", style, 0, element, parent);
    }
    case ElementKind::Picture: {
        HWND picture = CreateStandardChild(L"STATIC", SS_BITMAP, 0, element, parent);
        if (picture) {
            SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(state.cover.get()));
            // The static sizes itself to the picture; the layout's size wins.
            SetWindowPos(picture, nullptr, 0, 0, element.width, element.height,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return picture;
    }
    case ElementKind::BrowserBox: {
        RECT place = {element.x, element.y, element.x + element.width, element.y + element.height};
        CreateBrowserBox(parent, element.id, place, state.browser);
        return state.browser.host;
    }
    case ElementKind::LunarCalendar:
        return CreateLunarMonthView(parent, element.id, element.x, element.y, element.width, element.height);
    case ElementKind::Button: {
        DWORD style = BS_PUSHBUTTON | WS_TABSTOP;
        if (element.multiLine)
            style |= BS_MULTILINE;
        return CreateStandardChild(L"BUTTON", style, 0, element, parent);
    }
    case ElementKind::EditBox:
        return CreateStandardChild(L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, element, parent);
    case ElementKind::DateBox:
        return CreateStandardChild(DATETIMEPICK_CLASSW, DTS_SHORTDATEFORMAT | WS_TABSTOP, 0, element, parent);
    }
    return nullptr;
}

}  // namespace

void CreateLayoutElements(MainWindowState &state)
{
    state.fonts.clear();
    state.labelBrushes.clear();
    state.labelBrushes.resize(kLayoutCount);
    HWND above = HWND_TOP;
    for (std::size_t i = 0; i < kLayoutCount; ++i) {
        const LayoutElement &element = kLayout[i];
        HWND child = CreateElement(element, state);
        if (!child)
            continue;
        // Overlapping elements paint only where they are not covered.
        SetWindowLongPtrW(child, GWL_STYLE, GetWindowLongPtrW(child, GWL_STYLE) | WS_CLIPSIBLINGS);
        if (element.kind != ElementKind::Picture && element.kind != ElementKind::BrowserBox &&
            element.kind != ElementKind::LunarCalendar) {
            HFONT font = CreateElementFont(element.font);
            state.fonts.emplace_back(font);
            SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
        if (element.background != kNoColour)
            state.labelBrushes[i] = Brush(CreateSolidBrush(element.background));
        // The table lists the elements topmost first.
        SetWindowPos(child, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = child;
    }
}

}  // namespace tvdesk
