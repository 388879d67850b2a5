// Whether the focus in the browser box's page lies in a field that takes
// typed text, where Backspace deletes a character.
#pragma once

struct IWebBrowser2;

namespace tvdesk {

// Follows the focus through the page's frames (across sites too: the
// host reaches each frame's document through its browser service). False
// when there is no page or its focus cannot be read.
bool PageFieldHasFocus(IWebBrowser2 *browser);

}  // namespace tvdesk
