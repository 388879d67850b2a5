// The container side the WebBrowser control talks to: client site,
// in-place site, a minimal in-place frame, the control site through which
// the control hands back a Tab past the page's last element, and the host
// UI handler, message UI and command target through which the engine asks
// its host before it shows anything of its own, and the service provider
// through which the engine finds the box's security manager. Everything the
// control may ask beyond placing itself in the host window is declined, and
// nothing the engine would open (menus, dialogs, messages) is shown.
#pragma once

#include <windows.h>

#include <docobj.h>
#include <mshtmhst.h>
#include <ocidl.h>
#include <oleidl.h>
#include <servprov.h>
#include <urlmon.h>

#include "browser_security.h"
#include "com_ptr.h"

struct IWebBrowser2;

namespace tvdesk {

class BrowserSite final : public IOleClientSite,
                          public IOleInPlaceSite,
                          public IOleInPlaceFrame,
                          public IOleControlSite,
                          public IDocHostUIHandler,
                          public IDocHostShowUI,
                          public IOleCommandTarget,
                          public IServiceProvider {
public:
    explicit BrowserSite(HWND host) : host_(host) {}

    // The control whose page the site asks about when a key comes; the
    // control holds the site, not the other way round, so the box sets and
    // clears it.
    void WatchControl(IWebBrowser2 *browser) { browser_ = browser; }
    IOleInPlaceActiveObject *activeObject() const { return active_.get(); }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void **out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override
    {
        ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    // IOleClientSite
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker **moniker) override;
    STDMETHODIMP GetContainer(IOleContainer **container) override;
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleWindow (shared by the in-place site and the frame)
    STDMETHODIMP GetWindow(HWND *window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IOleInPlaceSite
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame **frame, IOleInPlaceUIWindow **document, LPRECT position,
                                  LPRECT clip, LPOLEINPLACEFRAMEINFO info) override;
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(LPCRECT) override { return S_OK; }

    // IOleInPlaceUIWindow
    STDMETHODIMP GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    // The control's active object while it is UI-active: it gets the keys first.
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject *object, LPCOLESTR) override
    {
        active_ = win32::ComPtr<IOleInPlaceActiveObject>::Share(object);
        return S_OK;
    }

    // IOleInPlaceFrame
    STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    // Also IDocHostUIHandler's: there are no modeless windows of ours to enable.
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

    // IOleControlSite
    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    STDMETHODIMP LockInPlaceActive(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtendedControl(IDispatch **control) override;
    STDMETHODIMP TransformCoords(POINTL *, POINTF *, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG *message, DWORD modifiers) override;
    STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
    STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

    // IDocHostUIHandler (browser_host_ui.cpp)
    STDMETHODIMP ShowContextMenu(DWORD menu, POINT *at, IUnknown *target, IDispatch *object) override;
    STDMETHODIMP GetHostInfo(DOCHOSTUIINFO *info) override;
    STDMETHODIMP ShowUI(DWORD, IOleInPlaceActiveObject *, IOleCommandTarget *, IOleInPlaceFrame *,
                        IOleInPlaceUIWindow *) override;
    STDMETHODIMP HideUI() override { return S_OK; }
    STDMETHODIMP UpdateUI() override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow *, BOOL) override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(LPMSG message, const GUID *group, DWORD command) override;
    STDMETHODIMP GetOptionKeyPath(LPOLESTR *key, DWORD) override;
    STDMETHODIMP GetDropTarget(IDropTarget *, IDropTarget **target) override;
    STDMETHODIMP GetExternal(IDispatch **external) override;
    STDMETHODIMP TranslateUrl(DWORD, LPWSTR, LPWSTR *translated) override;
    STDMETHODIMP FilterDataObject(IDataObject *, IDataObject **filtered) override;

    // IDocHostShowUI (browser_host_ui.cpp)
    STDMETHODIMP ShowMessage(HWND, LPOLESTR, LPOLESTR, DWORD, LPOLESTR, DWORD, LRESULT *result) override;
    STDMETHODIMP ShowHelp(HWND, LPOLESTR, UINT, DWORD, POINT, IDispatch *) override { return S_OK; }

    // IOleCommandTarget (browser_host_ui.cpp)
    STDMETHODIMP QueryStatus(const GUID *group, ULONG count, OLECMD *commands, OLECMDTEXT *text) override;
    STDMETHODIMP Exec(const GUID *group, DWORD command, DWORD options, VARIANT *in, VARIANT *out) override;

    // IServiceProvider: the security manager, and no other service.
    STDMETHODIMP QueryService(REFGUID service, REFIID iid, void **out) override;

private:
    ~BrowserSite() = default;

    // Tells the box's parent, after the current message, that a key asked for one of its commands.
    void NotifyParent(WORD code) const;

    HWND host_;
    IWebBrowser2 *browser_ = nullptr;
    win32::ComPtr<IOleInPlaceActiveObject> active_;
    win32::ComPtr<IInternetSecurityManager> security_ = MakeBrowserSecurity();
    ULONG references_ = 1;
};

}  // namespace tvdesk
