#include "element_stacking.h"

#include <vector>

#include "element_ids.h"
#include "focus_keeping.h"
#include "layout.h"

namespace tvdesk {

namespace {

bool TakesKeys(ElementKind kind)
{
    switch (kind) {
    case ElementKind::Button:
    case ElementKind::EditBox:
    case ElementKind::DateBox:
    case ElementKind::LunarCalendar:
    case ElementKind::BrowserBox:
        return true;
    case ElementKind::Label:
    case ElementKind::TransparentLabel:
    case ElementKind::Picture:
        return false;
    }
    return false;
}

RECT PlaceOf(const LayoutElement &element)
{
    return RECT{element.x, element.y, element.x + element.width, element.y + element.height};
}

bool Contains(const RECT &outer, const RECT &inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The element's own visibility, also before the main window is shown.
bool Shown(HWND element)
{
    return element && (GetWindowLongW(element, GWL_STYLE) & WS_VISIBLE) != 0;
}

}  // namespace

void SetElementVisible(MainWindowState &state, int id, bool visible)
{
    const LayoutElement *element = FindElement(id);
    if (!element)
        return;
    // Hiding or disabling the focused control takes the focus away from it.
    HWND hadFocus = GetFocus();
    ShowWindow(GetDlgItem(state.window, id), visible ? SW_SHOWNA : SW_HIDE);
    const RECT place = PlaceOf(*element);
    for (const LayoutElement *above = kLayout; above != element; ++above) {
        if (above->kind != ElementKind::Label && above->kind != ElementKind::TransparentLabel)
            continue;
        RECT common;
        const RECT abovePlace = PlaceOf(*above);
        if (IntersectRect(&common, &abovePlace, &place))
            InvalidateRect(GetDlgItem(state.window, above->id), nullptr, TRUE);
    }
    UpdateKeyboardReach(state);
    KeepFocusReachable(state, hadFocus, visible ? id : 0);
}

bool PlayerShown(const MainWindowState &state)
{
    return Shown(GetDlgItem(state.window, kPlayer));
}

void UpdateKeyboardReach(MainWindowState &state)
{
    std::vector<HWND> elements(kLayoutCount);
    std::vector<bool> shown(kLayoutCount);
    for (std::size_t i = 0; i < kLayoutCount; ++i) {
        elements[i] = GetDlgItem(state.window, kLayout[i].id);
        shown[i] = Shown(elements[i]);
    }
    for (std::size_t i = 0; i < kLayoutCount; ++i) {
        if (!elements[i] || !TakesKeys(kLayout[i].kind))
            continue;
        const RECT place = PlaceOf(kLayout[i]);
        bool covered = false;
        for (std::size_t above = 0; above < i && !covered; ++above)
            covered = shown[above] && Contains(PlaceOf(kLayout[above]), place);
        EnableWindow(elements[i], !covered);
    }
}

}  // namespace tvdesk
