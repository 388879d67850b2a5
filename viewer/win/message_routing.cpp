#include "message_routing.h"

#include "window_keys.h"

namespace tvdesk {

bool RouteMainWindowMessage(MainWindowState &state, MSG &message)
{
    if (!state.window)
        return false;
    if (TranslateBrowserKey(state.browser, message) || RunWindowKey(state, message))
        return true;
    return IsDialogMessageW(state.window, &message) != FALSE;
}

}  // namespace tvdesk
