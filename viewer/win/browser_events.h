// The sink of the WebBrowser control's events (DWebBrowserEvents2): it
// watches the outcome of the page the box was last sent to, keeps the page
// at the window's zoom, lets only web addresses load and puts about:blank in
// place of a page that a redirect took to any other, cancels every file
// download and every browser window a page asks for, handing a web address
// the user asked to open to the default browser instead, once per click and
// at most once in 10 s. No exception leaves it for the control: an event
// whose handling fails is cancelled where it can be.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "com_ptr.h"
#include "page_retry.h"

namespace tvdesk {

// Opens a web address outside the box (the default browser, or a test's stand-in).
using OpenOutside = std::function<void(const std::wstring &address)>;

// The box's side of its sink, reached through QueryInterface: the page
// outcome is watched around each navigation the box starts, since an
// outcome reported while the control takes the request belongs to the page
// it leaves; the zoom is the one a completed page gets again; a click lets
// the page ask for one window outside.
struct PageWatch : public IUnknown {
    virtual void STDMETHODCALLTYPE ForgetPage() = 0;
    virtual void STDMETHODCALLTYPE AwaitPage() = 0;
    virtual void STDMETHODCALLTYPE KeepZoom(int percent) = 0;
    virtual void STDMETHODCALLTYPE UserClicked() = 0;
};

// A sink for the control of `host`, whose identity (IUnknown) is `control`;
// `clock` times the windows opened outside (null: the system's tick count).
win32::ComPtr<IDispatch> MakeBrowserEvents(HWND host, IUnknown *control, OpenOutside openOutside,
                                           MillisecondClock *clock);

}  // namespace tvdesk

__CRT_UUID_DECL(tvdesk::PageWatch, 0xcd7b01cb, 0x7ef3, 0x42c6, 0x96, 0xac, 0x88, 0x84, 0x99, 0x4f, 0xfc, 0x0d)
