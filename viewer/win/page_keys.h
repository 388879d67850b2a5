// What becomes of a key pressed while the page in the browser box has the
// focus. The engine would open its own windows and dialogs for some keys and
// walk the page history for others, which would take the box away from the
// channel its frame and title name: those keys do nothing there. The keys
// that work anywhere in tvdesk stay tvdesk's, and the page's refresh and
// back keys become tvdesk's reload and recall of a channel.
#pragma once

#include <windows.h>

namespace tvdesk {

enum class PageKey {
    Page,     // the page and the engine handle it as usual
    Swallow,  // nothing happens
    Window,   // the engine never sees it: tvdesk's own key handling runs
    Reload,   // tvdesk loads the current channel's page afresh
    Recall,   // tvdesk's recall key, unless a text field of the page has the focus
    Field,    // the page's in a text field (an edit), nothing elsewhere (history)
};

// The verdict on a key message, with the modifiers as the current message
// saw them. Messages other than key presses are the page's.
PageKey ClassifyPageKey(const MSG &message);

}  // namespace tvdesk
