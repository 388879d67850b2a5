// 超文本浏览框1: the system's WebBrowser control in a small OLE container of
// our own, run as a careful host runs it for third-party pages: silent, no
// menu, dialog or browser window of the engine's, only web addresses, the
// page at the window's display scale. The host window's text is the
// control's own address (its LocationURL), read when asked: a page the
// control has taken, never one it refused. The box tells its parent whether
// the page it was last sent to loaded, and which of the parent's commands a
// key in the page asked for, with WM_COMMAND notifications like a standard
// control's.
#pragma once

#include <windows.h>

#include <string>

#include "browser_events.h"
#include "com_ptr.h"
#include "page_retry.h"

struct IDispatch;
struct IOleObject;
struct IWebBrowser2;

namespace tvdesk {

class BrowserSite;

// Notification codes of the WM_COMMAND the box sends its parent (the low
// word of wParam is the box's id, lParam its host window). Only the top
// frame of a page sent by NavigateBrowserBox counts, and only its first
// outcome: an error page the control shows afterwards is not a load.
enum BrowserNotification : WORD {
    kBrowserPageFailed = 1,  // the control reported the navigation failed
    kBrowserPageLoaded = 2,  // the page's document is complete
    // Keys pressed in the page, posted to the parent: F5 (the channel's
    // page afresh) and Backspace outside a text field (the recall key).
    kBrowserReloadKey = 3,
    kBrowserRecallKey = 4,
};

// Each part holds its own reference; what is still held when the box goes
// is closed and released as DestroyBrowserBox does.
class BrowserBox {
public:
    BrowserBox();
    ~BrowserBox();
    BrowserBox(const BrowserBox &) = delete;
    BrowserBox &operator=(const BrowserBox &) = delete;

    HWND host = nullptr;
    win32::ComPtr<BrowserSite> site;
    win32::ComPtr<IOleObject> object;
    win32::ComPtr<IWebBrowser2> browser;
    win32::ComPtr<IDispatch> events;  // our sink of the control's DWebBrowserEvents2
    DWORD eventsCookie = 0;
    // Where a web address goes that the user asked a page to open in a new
    // window; null: the default browser. Set before CreateBrowserBox.
    OpenOutside openOutside;
    // The clock that spaces those windows; null: the system's tick count.
    // Set before CreateBrowserBox.
    MillisecondClock *clock = nullptr;
};

// Registers the host window class; call once before CreateBrowserBox.
bool RegisterBrowserBoxClass(HINSTANCE instance);
// Creates the host window and activates the control in place, silent, with
// the engine's process-wide protections set first (no box without them);
// the control starts blank, with no page requested. OLE must be initialised.
bool CreateBrowserBox(HWND parent, int id, const RECT &place, BrowserBox &box);
// Draws the page, and every page after it, at the scale of a display of
// `dpi` (96 is 100 %).
void ScaleBrowserBox(BrowserBox &box, int dpi);
// Sends the control to `address` exactly as given; false when it refuses.
bool NavigateBrowserBox(BrowserBox &box, const std::wstring &address);
// Moves the box to `place` in its parent's client area, the control with it.
void PlaceBrowserBox(BrowserBox &box, const RECT &place);
// Offers a key message to the control's active object, as an IE host must
// before its own key handling, while the focus is inside the control; the
// keys tvdesk takes anywhere (full screen, the menu key) are never offered,
// and those that would open the engine's windows or walk the page history
// are taken without it.
// True when the control took the key.
bool TranslateBrowserKey(const BrowserBox &box, MSG &message);
// Shows the box a message on its way to the page: a click in the page (a
// mouse button pressed, or Enter or Space, which click what has the focus)
// lets the page open one web address outside.
void WatchBrowserClicks(const BrowserBox &box, const MSG &message);
// Closes the control and releases everything; the host window goes with its parent.
void DestroyBrowserBox(BrowserBox &box);

}  // namespace tvdesk
