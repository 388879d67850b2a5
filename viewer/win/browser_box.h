// 超文本浏览框1: the system's WebBrowser control in a small OLE container of
// our own. The host window carries the current address as its window text.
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
// Sends the control to `address` exactly as given.
bool NavigateBrowserBox(BrowserBox &box, const std::wstring &address);
// Closes the control and releases everything; the host window goes with its parent.
void DestroyBrowserBox(BrowserBox &box);

}  // namespace tvdesk
