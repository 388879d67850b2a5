#include "browser_box.h"

#include <exdisp.h>
#include <exdispid.h>
#include <ocidl.h>
#include <ole2.h>
#include <oleidl.h>

#include <utility>

#include "bstr.h"

namespace tvdesk {

namespace {

constexpr wchar_t kHostClass[] = L"TvdeskBrowserBox";

// KEYMOD_SHIFT of IOleControlSite::TranslateAccelerator, which mingw-w64's
// headers lack.
constexpr DWORD kShiftModifier = 0x1;

// Where the host finds the control whose address is its text.
constexpr wchar_t kControlProperty[] = L"TvdeskBrowserControl";

std::wstring LocationOf(IWebBrowser2 *browser)
{
    win32::Bstr location;
    if (FAILED(browser->get_LocationURL(location.out())))
        return std::wstring();
    return location.text();
}

// The host is a tab stop: the focus it gets goes on into the page, which the
// control does when it becomes UI-active.
void ActivateInPage(HWND host, IWebBrowser2 *browser)
{
    const auto object = win32::As<IOleObject>(browser);
    if (!object)
        return;
    win32::ComPtr<IOleClientSite> site;
    if (SUCCEEDED(object->GetClientSite(site.out())) && site) {
        RECT client;
        GetClientRect(host, &client);
        object->DoVerb(OLEIVERB_UIACTIVATE, nullptr, site.get(), 0, host, &client);
    }
}

LRESULT CALLBACK HostProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *browser = static_cast<IWebBrowser2 *>(GetPropW(host, kControlProperty));
    if (message == WM_SETFOCUS) {
        ActivateInPage(host, browser);
        return 0;
    }
    if (message != WM_GETTEXT && message != WM_GETTEXTLENGTH)
        return DefWindowProcW(host, message, wParam, lParam);
    const std::wstring location = browser ? LocationOf(browser) : std::wstring();
    if (message == WM_GETTEXTLENGTH)
        return static_cast<LRESULT>(location.size());
    auto *buffer = reinterpret_cast<wchar_t *>(lParam);
    if (!buffer || wParam == 0)
        return 0;
    // WM_GETTEXT's contract: as much as the caller's buffer holds, terminated.
    const std::size_t copied = location.copy(buffer, static_cast<std::size_t>(wParam) - 1);
    buffer[copied] = L'\0';
    return static_cast<LRESULT>(copied);
}

}  // namespace

// The container side the control talks to: client site, in-place site, a
// minimal in-place frame and the control site through which the control
// hands back a Tab past the page's last element. Everything the control may
// ask beyond placing itself in the host window is declined.
class BrowserSite final : public IOleClientSite,
                          public IOleInPlaceSite,
                          public IOleInPlaceFrame,
                          public IOleControlSite {
public:
    explicit BrowserSite(HWND host) : host_(host) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void **out) override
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
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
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
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker **moniker) override
    {
        if (moniker)
            *moniker = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP GetContainer(IOleContainer **container) override
    {
        if (container)
            *container = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleWindow (shared by the in-place site and the frame)
    STDMETHODIMP GetWindow(HWND *window) override
    {
        if (!window)
            return E_POINTER;
        *window = host_;
        return S_OK;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IOleInPlaceSite
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame **frame, IOleInPlaceUIWindow **document, LPRECT position,
                                  LPRECT clip, LPOLEINPLACEFRAMEINFO info) override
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
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

    // IOleControlSite
    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    STDMETHODIMP LockInPlaceActive(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtendedControl(IDispatch **control) override
    {
        if (control)
            *control = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP TransformCoords(POINTL *, POINTF *, DWORD) override { return E_NOTIMPL; }
    // A Tab the page has no element left for: the focus goes on to the
    // window's next (or, with Shift, previous) tab stop.
    STDMETHODIMP TranslateAccelerator(MSG *message, DWORD modifiers) override
    {
        if (!message || message->message != WM_KEYDOWN || message->wParam != VK_TAB)
            return S_FALSE;
        HWND next = GetNextDlgTabItem(GetParent(host_), host_, (modifiers & kShiftModifier) != 0);
        if (!next || next == host_)
            return S_FALSE;
        SetFocus(next);
        return S_OK;
    }
    STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
    STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

    IOleInPlaceActiveObject *activeObject() const { return active_.get(); }

private:
    ~BrowserSite() = default;

    HWND host_;
    win32::ComPtr<IOleInPlaceActiveObject> active_;
    ULONG references_ = 1;
};

// The box's side of its event sink, reached through QueryInterface: called
// around each navigation the box starts, since an outcome reported while the
// control takes the request belongs to the page it leaves.
struct PageWatch : public IUnknown {
    virtual void STDMETHODCALLTYPE ForgetPage() = 0;
    virtual void STDMETHODCALLTYPE AwaitPage() = 0;
};

}  // namespace tvdesk

__CRT_UUID_DECL(tvdesk::PageWatch, 0xcd7b01cb, 0x7ef3, 0x42c6, 0x96, 0xac, 0x88, 0x84, 0x99, 0x4f, 0xfc, 0x0d)

namespace tvdesk {

namespace {

// The sink of the control's events: it watches the outcome of the page the
// box was last sent to and tells the box's parent.
class BrowserEvents final : public IDispatch, public PageWatch {
public:
    BrowserEvents(HWND host, IUnknown *control) : host_(host), control_(control) {}

    // PageWatch
    void STDMETHODCALLTYPE ForgetPage() override { awaiting_ = false; }
    void STDMETHODCALLTYPE AwaitPage() override { awaiting_ = true; }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void **out) override
    {
        if (!out)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2)
            *out = static_cast<IDispatch *>(this);
        else if (iid == __uuidof(PageWatch))
            *out = static_cast<PageWatch *>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override
    {
        ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    // IDispatch: the control calls Invoke only; the arguments come last first.
    STDMETHODIMP GetTypeInfoCount(UINT *count) override
    {
        if (count)
            *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo **info) override
    {
        if (info)
            *info = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS *parameters, VARIANT *, EXCEPINFO *,
                        UINT *) override
    {
        if (!parameters || !parameters->rgvarg)
            return S_OK;
        // NavigateError(pDisp, URL, Frame, StatusCode, Cancel), DocumentComplete(pDisp, URL).
        if (id == DISPID_NAVIGATEERROR && parameters->cArgs == 5)
            Report(parameters->rgvarg[4], kBrowserPageFailed);
        else if (id == DISPID_DOCUMENTCOMPLETE && parameters->cArgs == 2)
            Report(parameters->rgvarg[1], kBrowserPageLoaded);
        return S_OK;
    }

private:
    ~BrowserEvents() = default;

    // Whether the event's browser is the control itself, not a frame inside the page.
    bool IsTopFrame(const VARIANT &browser) const
    {
        IDispatch *dispatch = nullptr;
        if (browser.vt == VT_DISPATCH)
            dispatch = browser.pdispVal;
        else if (browser.vt == (VT_DISPATCH | VT_BYREF) && browser.ppdispVal)
            dispatch = *browser.ppdispVal;
        const auto identity = win32::As<IUnknown>(dispatch);
        return identity && identity.get() == control_;
    }

    void Report(const VARIANT &browser, WORD code)
    {
        if (!awaiting_ || !IsTopFrame(browser))
            return;
        awaiting_ = false;
        SendMessageW(GetParent(host_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(host_), code),
                     reinterpret_cast<LPARAM>(host_));
    }

    HWND host_;
    IUnknown *control_;  // identity of the control; it holds us, not we it
    bool awaiting_ = false;
    ULONG references_ = 1;
};

// Connects the sink to the control's event source; false when the control has none.
bool ConnectEvents(BrowserBox &box)
{
    const auto identity = win32::As<IUnknown>(box.browser);
    const auto container = win32::As<IConnectionPointContainer>(box.browser);
    if (!identity || !container)
        return false;
    win32::ComPtr<IConnectionPoint> point;
    if (FAILED(container->FindConnectionPoint(DIID_DWebBrowserEvents2, point.out())))
        return false;
    auto events = win32::ComPtr<IDispatch>::Adopt(new BrowserEvents(box.host, identity.get()));
    if (FAILED(point->Advise(events.get(), &box.eventsCookie))) {
        box.eventsCookie = 0;
        return false;
    }
    box.events = std::move(events);
    return true;
}

void DisconnectEvents(BrowserBox &box)
{
    if (!box.events)
        return;
    if (box.eventsCookie) {
        if (const auto container = win32::As<IConnectionPointContainer>(box.browser)) {
            win32::ComPtr<IConnectionPoint> point;
            if (SUCCEEDED(container->FindConnectionPoint(DIID_DWebBrowserEvents2, point.out())))
                point->Unadvise(box.eventsCookie);
        }
    }
    box.events.Reset();
    box.eventsCookie = 0;
}

}  // namespace

BrowserBox::BrowserBox() = default;

BrowserBox::~BrowserBox()
{
    DestroyBrowserBox(*this);
}

bool RegisterBrowserBoxClass(HINSTANCE instance)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kHostClass;
    return RegisterClassW(&wc) != 0;
}

bool CreateBrowserBox(HWND parent, int id, const RECT &place, BrowserBox &box)
{
    box.host = CreateWindowExW(0, kHostClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP,
                               place.left, place.top, place.right - place.left, place.bottom - place.top, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (!box.host)
        return false;
    box.site = win32::ComPtr<BrowserSite>::Adopt(new BrowserSite(box.host));
    HRESULT hr = CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                  reinterpret_cast<void **>(box.object.out()));
    if (SUCCEEDED(hr))
        hr = box.object->SetClientSite(box.site.get());
    if (SUCCEEDED(hr))
        hr = OleSetContainedObject(box.object, TRUE);
    if (SUCCEEDED(hr)) {
        RECT client;
        GetClientRect(box.host, &client);
        hr = box.object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, box.site.get(), 0, box.host, &client);
    }
    if (SUCCEEDED(hr))
        hr = box.object->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void **>(box.browser.out()));
    if (FAILED(hr)) {
        DestroyBrowserBox(box);
        return false;
    }
    SetPropW(box.host, kControlProperty, box.browser.get());
    // Without events the box still shows pages; it only cannot say how they went.
    ConnectEvents(box);
    return true;
}

bool NavigateBrowserBox(BrowserBox &box, const std::wstring &address)
{
    if (!box.browser)
        return false;
    const win32::Bstr url(address);
    if (!url)
        return false;
    VARIANT empty;
    VariantInit(&empty);
    const auto watch = win32::As<PageWatch>(box.events);
    if (watch)
        watch->ForgetPage();
    if (FAILED(box.browser->Navigate(url.get(), &empty, &empty, &empty, &empty)))
        return false;
    if (watch)
        watch->AwaitPage();
    return true;
}

void PlaceBrowserBox(BrowserBox &box, const RECT &place)
{
    if (!box.host)
        return;
    MoveWindow(box.host, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
    const auto inPlace = win32::As<IOleInPlaceObject>(box.object);
    if (!inPlace)
        return;
    RECT client;
    GetClientRect(box.host, &client);
    inPlace->SetObjectRects(&client, &client);
}

bool TranslateBrowserKey(const BrowserBox &box, MSG &message)
{
    if (!box.site || message.message < WM_KEYFIRST || message.message > WM_KEYLAST)
        return false;
    HWND focus = GetFocus();
    if (!focus || !IsChild(box.host, focus))
        return false;
    IOleInPlaceActiveObject *active = box.site->activeObject();
    return active && active->TranslateAccelerator(&message) == S_OK;
}

void DestroyBrowserBox(BrowserBox &box)
{
    // The host carries the control only while the box holds it.
    if (box.host && box.browser)
        RemovePropW(box.host, kControlProperty);
    DisconnectEvents(box);
    box.browser.Reset();
    if (box.object) {
        box.object->Close(OLECLOSE_NOSAVE);
        box.object->SetClientSite(nullptr);
        box.object.Reset();
    }
    if (box.site) {
        box.site->SetActiveObject(nullptr, nullptr);
        box.site.Reset();
    }
}

}  // namespace tvdesk
