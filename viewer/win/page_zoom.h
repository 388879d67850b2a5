// The page's zoom at the display scale of the window it is shown in.
#pragma once

struct IWebBrowser2;

namespace tvdesk {

// The zoom in per cent for a display of `dpi` (96 is 100 %).
int ZoomPercent(int dpi);
// Asks the engine to draw the page at `percent`, without asking the user;
// false while it has no page to zoom.
bool ZoomPage(IWebBrowser2 *browser, int percent);

}  // namespace tvdesk
