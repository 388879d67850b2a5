#include "layout_elements.h"

#include <commctrl.h>

#include <utility>
#include <vector>

#include "channel_table.h"
#include "display_scale.h"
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
    return channel ? win32::Utf8ToWide(channel->caption) : std::wstring();
}

bool TakesFont(ElementKind kind)
{
    return kind != ElementKind::Picture && kind != ElementKind::BrowserBox && kind != ElementKind::LunarCalendar;
}

HWND CreateStandardChild(const wchar_t *windowClass, DWORD style, DWORD exStyle, const LayoutElement &element,
                         const RECT &place, HWND parent)
{
    return CreateWindowExW(exStyle, windowClass, ElementText(element).c_str(), kChildStyle | style, place.left,
                           place.top, place.right - place.left, place.bottom - place.top, parent,
                           ChildId(element.id), GetModuleHandleW(nullptr), nullptr);
}

// The cover shows the picture for the current scale, in the layout's size
// (the static sizes itself to the picture).
void ShowCoverPicture(HWND picture, const MainWindowState &state, const RECT &place)
{
    SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(state.cover.get()));
    SetWindowPos(picture, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND CreateElement(const LayoutElement &element, MainWindowState &state)
{
    HWND parent = state.window;
    const RECT place = ElementPlace(element, state.dpi);
    switch (element.kind) {
    case ElementKind::Label:
    case ElementKind::TransparentLabel: {
        DWORD style = SS_LEFT | SS_NOPREFIX;
        if (element.handCursor)
            style |= SS_NOTIFY;  // it reports clicks and takes the mouse
        return CreateStandardChild(L"STATIC", style, 0, element, place, parent);
    }
    case ElementKind::Picture: {
        HWND picture = CreateStandardChild(L"STATIC", SS_BITMAP, 0, element, place, parent);
        if (picture)
            ShowCoverPicture(picture, state, place);
        return picture;
    }
    case ElementKind::BrowserBox:
        state.browser.clock = state.millisecondClock;
        if (CreateBrowserBox(parent, element.id, place, state.browser))
            ScaleBrowserBox(state.browser, state.dpi);
        return state.browser.host;
    case ElementKind::LunarCalendar: {
        HWND view = CreateLunarMonthView(parent, element.id, place.left, place.top, place.right - place.left,
                                         place.bottom - place.top);
        if (view)
            SendMessageW(view, LMV_SETDPI, static_cast<WPARAM>(state.dpi), 0);
        return view;
    }
    case ElementKind::Button: {
        DWORD style = BS_PUSHBUTTON | WS_TABSTOP;
        if (element.multiLine)
            style |= BS_MULTILINE;
        return CreateStandardChild(L"BUTTON", style, 0, element, place, parent);
    }
    case ElementKind::EditBox:
        return CreateStandardChild(L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, element, place,
                                   parent);
    case ElementKind::DateBox:
        return CreateStandardChild(DATETIMEPICK_CLASSW, DTS_SHORTDATEFORMAT | WS_TABSTOP, 0, element, place,
                                   parent);
    }
    return nullptr;
}

}  // namespace

void CreateLayoutElements(MainWindowState &state)
{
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
        if (element.background != kNoColour)
            state.labelBrushes[i] = win32::Brush(CreateSolidBrush(element.background));
        // The table lists the elements topmost first.
        SetWindowPos(child, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = child;
    }
    SetElementFonts(state);
}

void SetElementFonts(MainWindowState &state)
{
    std::vector<win32::Font> fonts;
    for (std::size_t i = 0; i < kLayoutCount; ++i) {
        const LayoutElement &element = kLayout[i];
        HWND child = GetDlgItem(state.window, element.id);
        if (!child || !TakesFont(element.kind))
            continue;
        fonts.emplace_back(CreateElementFont(element.font, state.dpi));
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.back().get()), TRUE);
    }
    // The elements no longer use the old ones.
    state.fonts = std::move(fonts);
}

void PlaceLayoutElements(MainWindowState &state)
{
    for (std::size_t i = 0; i < kLayoutCount; ++i) {
        const LayoutElement &element = kLayout[i];
        HWND child = GetDlgItem(state.window, element.id);
        if (!child)
            continue;
        const RECT place = ElementPlace(element, state.dpi);
        switch (element.kind) {
        case ElementKind::Picture:
            ShowCoverPicture(child, state, place);
            break;
        case ElementKind::BrowserBox:
            if (!state.fullScreen.on)
                PlaceBrowserBox(state.browser, place);
            break;
        case ElementKind::LunarCalendar:
            SendMessageW(child, LMV_SETDPI, static_cast<WPARAM>(state.dpi), 0);
            [[fallthrough]];
        default:
            SetWindowPos(child, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        }
    }
}

}  // namespace tvdesk
