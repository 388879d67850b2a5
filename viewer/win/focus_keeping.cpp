#include "focus_keeping.h"

#include "channel_table.h"
#include "element_ids.h"
#include "layout.h"

namespace tvdesk {

namespace {

// The element that takes the focus when the one holding it is covered by
// the element shown.
struct FocusOnShow {
    int shown;
    int focus;
};

constexpr FocusOnShow kFocusOnShow[] = {
    {kCalendar, kCalendar},
    {kPlayer, kFirstChannelButton},
};

// The element (a direct child of the window) that holds `control`, or null.
HWND ElementHolding(const MainWindowState &state, HWND control)
{
    while (control && GetParent(control) != state.window)
        control = GetParent(control);
    return control;
}

bool Focus(const MainWindowState &state, HWND control)
{
    if (!TakesKeysNow(state, control))
        return false;
    SetFocus(control);
    return true;
}

// The next tab stop after `from` (or the first channel button).
void FocusNextTabStop(MainWindowState &state, HWND from)
{
    if (HWND element = ElementHolding(state, from))
        if (Focus(state, GetNextDlgTabItem(state.window, element, FALSE)))
            return;
    Focus(state, GetDlgItem(state.window, kFirstChannelButton));
}

}  // namespace

bool TakesKeysNow(const MainWindowState &state, HWND control)
{
    if (!control || control == state.window || !IsWindowVisible(control))
        return false;
    for (; control && control != state.window; control = GetParent(control))
        if (!IsWindowEnabled(control))
            return false;
    return control == state.window;
}

void KeepFocusReachable(MainWindowState &state, HWND hadFocus, int shownId)
{
    // An inactive window gets its focus back on activation.
    if (GetActiveWindow() != state.window || TakesKeysNow(state, GetFocus()))
        return;
    bool moved = false;
    for (const FocusOnShow &entry : kFocusOnShow)
        if (!moved && entry.shown == shownId)
            moved = Focus(state, GetDlgItem(state.window, entry.focus));
    if (!moved)
        FocusNextTabStop(state, hadFocus);
    // The ring goes with the focus at once, not at the next message.
    DropStaleDefaultRing(state);
}

void DropStaleDefaultRing(MainWindowState &state)
{
    HWND focus = GetFocus();
    if (focus == state.ringFocus)
        return;
    state.ringFocus = focus;
    for (std::size_t i = 0; i < kLayoutCount; ++i) {
        if (kLayout[i].kind != ElementKind::Button)
            continue;
        HWND button = GetDlgItem(state.window, kLayout[i].id);
        if (button && button != focus && (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            SendMessageW(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
}

void FollowChannelByKey(MainWindowState &state, int buttonId)
{
    if (state.fullScreen.on || GetActiveWindow() != state.window)
        return;
    if (buttonId) {
        Focus(state, GetDlgItem(state.window, buttonId));
    } else {
        const LayoutElement *focused = FindElement(GetDlgCtrlID(ElementHolding(state, GetFocus())));
        if (focused && FindButtonChannel(focused->name))
            Focus(state, GetDlgItem(state.window, kRegionalMenuButton));
    }
    DropStaleDefaultRing(state);
}

void SaveFocus(MainWindowState &state)
{
    HWND focus = GetFocus();
    if (focus && IsChild(state.window, focus))
        state.savedFocus = focus;
}

void RestoreFocus(MainWindowState &state, HWND lostBy)
{
    // Activation takes the focus from a control that can keep it; a control
    // hidden while it had the focus passes it on.
    const HWND back = lostBy && IsChild(state.window, lostBy) ? lostBy : state.savedFocus;
    if (!Focus(state, back))
        FocusNextTabStop(state, back);
    DropStaleDefaultRing(state);
}

}  // namespace tvdesk
