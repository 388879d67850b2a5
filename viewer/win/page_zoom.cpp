#include "page_zoom.h"

#include <windows.h>

#include <exdisp.h>

namespace tvdesk {

int ZoomPercent(int dpi)
{
    return MulDiv(dpi, 100, USER_DEFAULT_SCREEN_DPI);
}

bool ZoomPage(IWebBrowser2 *browser, int percent)
{
    if (!browser || percent <= 0)
        return false;
    VARIANT zoom;
    VariantInit(&zoom);
    zoom.vt = VT_I4;
    zoom.lVal = percent;
    return SUCCEEDED(browser->ExecWB(OLECMDID_OPTICAL_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &zoom, nullptr));
}

}  // namespace tvdesk
