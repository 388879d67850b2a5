#include "page_keys.h"

#include "key_state.h"

namespace tvdesk {

namespace {

enum Modifiers : unsigned {
    kNone = 0,
    kCtrl = 1,
    kAlt = 2,
    kShift = 4,
    kAnyShift = 8,  // matches with or without Shift
};

struct PageKeyRule {
    WPARAM key;
    unsigned modifiers;
    PageKey verdict;
};

constexpr PageKeyRule kRules[] = {
    // The engine's windows and dialogs: new window, open, address, print, find, save.
    {'N', kCtrl | kAnyShift, PageKey::Swallow},
    {'O', kCtrl | kAnyShift, PageKey::Swallow},
    {'L', kCtrl | kAnyShift, PageKey::Swallow},
    {'P', kCtrl | kAnyShift, PageKey::Swallow},
    {'F', kCtrl | kAnyShift, PageKey::Swallow},
    {'S', kCtrl | kAnyShift, PageKey::Swallow},
    // The page history and the engine's home page.
    {VK_LEFT, kAlt, PageKey::Swallow},
    {VK_RIGHT, kAlt, PageKey::Swallow},
    {VK_BROWSER_BACK, kNone | kAnyShift, PageKey::Swallow},
    {VK_BROWSER_FORWARD, kNone | kAnyShift, PageKey::Swallow},
    {VK_BROWSER_HOME, kNone | kAnyShift, PageKey::Swallow},
    // tvdesk's keys that work anywhere.
    {VK_F11, kNone, PageKey::Window},
    {VK_RETURN, kAlt, PageKey::Window},
    {VK_APPS, kNone, PageKey::Window},
    {VK_F10, kShift, PageKey::Window},
    // Refresh and back mean the channel, not the page.
    {VK_F5, kNone, PageKey::Reload},
    {VK_F5, kCtrl, PageKey::Reload},
    {VK_BROWSER_REFRESH, kNone | kAnyShift, PageKey::Reload},
    {VK_BACK, kNone, PageKey::Recall},
    {VK_BACK, kShift, PageKey::Field},  // forward in the history outside a field
    {VK_BACK, kCtrl | kAnyShift, PageKey::Field},
};

unsigned HeldModifiers()
{
    return (win32::IsKeyDown(VK_CONTROL) ? kCtrl : kNone) | (win32::IsKeyDown(VK_MENU) ? kAlt : kNone) |
           (win32::IsKeyDown(VK_SHIFT) ? kShift : kNone);
}

bool Fits(const PageKeyRule &rule, WPARAM key, unsigned held)
{
    if (rule.key != key)
        return false;
    const unsigned wanted = rule.modifiers & ~kAnyShift;
    if (rule.modifiers & kAnyShift)
        held &= ~kShift;
    return held == wanted;
}

}  // namespace

PageKey ClassifyPageKey(const MSG &message)
{
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return PageKey::Page;
    const unsigned held = HeldModifiers();
    for (const PageKeyRule &rule : kRules)
        if (Fits(rule, message.wParam, held))
            return rule.verdict;
    return PageKey::Page;
}

}  // namespace tvdesk
