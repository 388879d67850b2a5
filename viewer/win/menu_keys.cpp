#include "menu_keys.h"

#include "key_state.h"

#include "window_commands.h"

namespace tvdesk {

namespace {

struct MenuKey {
    UINT message;  // F10 comes as a system key
    WPARAM key;
    bool shift;
};

constexpr MenuKey kMenuKeys[] = {
    {WM_KEYDOWN, VK_APPS, false},
    {WM_SYSKEYDOWN, VK_F10, true},
};

}  // namespace

bool RunMenuKey(MainWindowState &state, const MSG &message)
{
    if (message.hwnd != state.window && !IsChild(state.window, message.hwnd))
        return false;
    if (win32::IsKeyDown(VK_CONTROL) || win32::IsKeyDown(VK_MENU))
        return false;
    for (const MenuKey &entry : kMenuKeys)
        if (entry.message == message.message && entry.key == message.wParam && entry.shift == win32::IsKeyDown(VK_SHIFT)) {
            OpenExtraMenu(state);
            return true;
        }
    return false;
}

}  // namespace tvdesk
