#include "message_routing.h"

#include "menu_keys.h"
#include "view_keys.h"
#include "window_keys.h"

namespace tvdesk {

bool RouteMainWindowMessage(MainWindowState &state, MSG &message)
{
    if (!state.window)
        return false;
    if (RunFullScreenKey(state, message) || TranslateBrowserKey(state.browser, message) ||
        RunMenuKey(state, message) || RunWindowKey(state, message) || RunRecallKey(state, message))
        return true;
    return IsDialogMessageW(state.window, &message) != FALSE;
}

}  // namespace tvdesk
