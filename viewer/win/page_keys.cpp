#include "page_keys.h"

#include "key_message.h"

namespace tvdesk {

namespace {

struct PageKeyRule {
    KeyChord chord;  // Shift in `ignored`: with or without it
    PageKey verdict;
};

constexpr PageKeyRule kRules[] = {
    // The engine's windows and dialogs: new window, open, address, print, find, save.
    {{'N', kCtrl, kShift}, PageKey::Swallow},
    {{'O', kCtrl, kShift}, PageKey::Swallow},
    {{'L', kCtrl, kShift}, PageKey::Swallow},
    {{'P', kCtrl, kShift}, PageKey::Swallow},
    {{'F', kCtrl, kShift}, PageKey::Swallow},
    {{'S', kCtrl, kShift}, PageKey::Swallow},
    // The page history and the engine's home page.
    {{VK_LEFT, kAlt}, PageKey::Swallow},
    {{VK_RIGHT, kAlt}, PageKey::Swallow},
    {{VK_BROWSER_BACK, kNoModifier, kShift}, PageKey::Swallow},
    {{VK_BROWSER_FORWARD, kNoModifier, kShift}, PageKey::Swallow},
    {{VK_BROWSER_HOME, kNoModifier, kShift}, PageKey::Swallow},
    // tvdesk's keys that work anywhere (window_key_table.cpp).
    {{VK_F11}, PageKey::Window},
    {{VK_RETURN, kAlt}, PageKey::Window},
    {{VK_APPS}, PageKey::Window},
    {{VK_F10, kShift}, PageKey::Window},
    // Refresh and back mean the channel, not the page.
    {{VK_F5}, PageKey::Reload},
    {{VK_F5, kCtrl}, PageKey::Reload},
    {{VK_BROWSER_REFRESH, kNoModifier, kShift}, PageKey::Reload},
    {{VK_BACK}, PageKey::Recall},
    {{VK_BACK, kShift}, PageKey::Field},  // forward in the history outside a field
    {{VK_BACK, kCtrl, kShift}, PageKey::Field},
};

}  // namespace

PageKey ClassifyPageKey(const MSG &message)
{
    if (!IsKeyPress(message))
        return PageKey::Page;
    const KeyPress press = KeyPressOf(message);
    for (const PageKeyRule &rule : kRules)
        if (ChordMatches(rule.chord, press))
            return rule.verdict;
    return PageKey::Page;
}

}  // namespace tvdesk
