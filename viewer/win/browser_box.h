// 超文本浏览框1: the system's WebBrowser control in a small OLE container of
// our own. The host window's text is the control's own address (its
// LocationURL), read when asked: a page the control has taken, never one it
// refused.
#pragma once

#include <windows.h>

#include <string>

struct IOleObject;
struct IWebBrowser2;

namespace tvdesk {

class BrowserSite;

struct BrowserBox {
    HWND host = nullptr;
    BrowserSite *site = nullptr;
    IOleObject *object = nullptr;
    IWebBrowser2 *browser = nullptr;
};

// Registers the host window class; call once before CreateBrowserBox.
bool RegisterBrowserBoxClass(HINSTANCE instance);
// Creates the host window and activates the control in place; the control
// starts blank, with no page requested. OLE must be initialised.
bool CreateBrowserBox(HWND parent, int id, const RECT &place, BrowserBox &box);
// Sends the control to `address` exactly as given; false when it refuses.
bool NavigateBrowserBox(BrowserBox &box, const std::wstring &address);
// Offers a key message to the control's active object, as an IE host must
// before its own key handling, while the focus is inside the control.
// True when the control took the key.
bool TranslateBrowserKey(const BrowserBox &box, MSG &message);
// Closes the control and releases everything; the host window goes with its parent.
void DestroyBrowserBox(BrowserBox &box);

}  // namespace tvdesk
