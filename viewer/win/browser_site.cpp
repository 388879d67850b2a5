#include "browser_site.h"

#include "browser_box.h"

namespace tvdesk {

namespace {

// KEYMOD_SHIFT of IOleControlSite::TranslateAccelerator, which mingw-w64's
// headers lack.
constexpr DWORD kShiftModifier = 0x1;

}  // namespace

STDMETHODIMP BrowserSite::QueryInterface(REFIID iid, void **out)
{
    if (!out)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IOleClientSite)
        *out = static_cast<IOleClientSite *>(this);
    else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite)
        *out = static_cast<IOleInPlaceSite *>(this);
    else if (iid == IID_IOleInPlaceUIWindow || iid == IID_IOleInPlaceFrame)
        *out = static_cast<IOleInPlaceFrame *>(this);
    else if (iid == IID_IOleControlSite)
        *out = static_cast<IOleControlSite *>(this);
    else if (iid == __uuidof(IDocHostUIHandler))
        *out = static_cast<IDocHostUIHandler *>(this);
    else if (iid == __uuidof(IDocHostShowUI))
        *out = static_cast<IDocHostShowUI *>(this);
    else if (iid == IID_IOleCommandTarget)
        *out = static_cast<IOleCommandTarget *>(this);
    else if (iid == __uuidof(IServiceProvider))
        *out = static_cast<IServiceProvider *>(this);
    else {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP BrowserSite::QueryService(REFGUID service, REFIID iid, void **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (service != __uuidof(IInternetSecurityManager) || !security_)
        return E_NOINTERFACE;
    return security_->QueryInterface(iid, out);
}

STDMETHODIMP BrowserSite::GetMoniker(DWORD, DWORD, IMoniker **moniker)
{
    if (moniker)
        *moniker = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP BrowserSite::GetContainer(IOleContainer **container)
{
    if (container)
        *container = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP BrowserSite::GetWindow(HWND *window)
{
    if (!window)
        return E_POINTER;
    *window = host_;
    return S_OK;
}

STDMETHODIMP BrowserSite::GetWindowContext(IOleInPlaceFrame **frame, IOleInPlaceUIWindow **document,
                                           LPRECT position, LPRECT clip, LPOLEINPLACEFRAMEINFO info)
{
    if (!frame || !document || !position || !clip || !info)
        return E_POINTER;
    *frame = static_cast<IOleInPlaceFrame *>(this);
    AddRef();
    *document = nullptr;
    GetClientRect(host_, position);
    GetClientRect(host_, clip);
    info->fMDIApp = FALSE;
    info->hwndFrame = GetAncestor(host_, GA_ROOT);
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
}

STDMETHODIMP BrowserSite::GetExtendedControl(IDispatch **control)
{
    if (control)
        *control = nullptr;
    return E_NOTIMPL;
}

// A Tab the page has no element left for: the focus goes on to the window's
// next (or, with Shift, previous) tab stop.
STDMETHODIMP BrowserSite::TranslateAccelerator(MSG *message, DWORD modifiers)
{
    if (!message || message->message != WM_KEYDOWN || message->wParam != VK_TAB)
        return S_FALSE;
    HWND next = GetNextDlgTabItem(GetParent(host_), host_, (modifiers & kShiftModifier) != 0);
    if (!next || next == host_)
        return S_FALSE;
    SetFocus(next);
    return S_OK;
}

void BrowserSite::NotifyParent(WORD code) const
{
    // Posted: the command may send the control elsewhere, which it should
    // not do while it is still handing us its key.
    PostMessageW(GetParent(host_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(host_), code), reinterpret_cast<LPARAM>(host_));
}

}  // namespace tvdesk
