#include "message_routing.h"

#include "channel_list_window.h"
#include "focus_keeping.h"
#include "full_screen.h"
#include "player_volume.h"
#include "shutdown_warning.h"
#include "window_keys.h"

namespace tvdesk {

bool RouteMainWindowMessage(MainWindowState &state, MSG &message)
{
    if (!state.window)
        return false;
    if (RouteShutdownWarningMessage(state, message) || RouteChannelListWindowMessage(state, message))
        return true;
    // The focus may have moved while the last message was handled.
    DropStaleDefaultRing(state);
    WatchPictureMouse(state, message);
    if (TakePictureWheel(state, message))
        return true;
    WatchBrowserClicks(state.browser, message);
    if (RunWindowKey(state, message, KeyStage::BeforePage) || TranslateBrowserKey(state.browser, message) ||
        RunWindowKey(state, message, KeyStage::AfterPage))
        return true;
    const bool dialogMessage = IsDialogMessageW(state.window, &message) != FALSE;
    DropStaleDefaultRing(state);
    return dialogMessage;
}

}  // namespace tvdesk
