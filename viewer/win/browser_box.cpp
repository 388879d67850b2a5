#include "browser_box.h"

#include <exdisp.h>
#include <exdispid.h>
#include <ocidl.h>
#include <ole2.h>
#include <oleidl.h>

namespace tvdesk {

namespace {

constexpr wchar_t kHostClass[] = L"TvdeskBrowserBox";

// KEYMOD_SHIFT of IOleControlSite::TranslateAccelerator, which mingw-w64's
// headers lack.
constexpr DWORD kShiftModifier = 0x1;

// Where the host finds the control whose address is its text.
constexpr wchar_t kControlProperty[] = L"TvdeskBrowserControl";

// A BSTR owned for one call.
struct OwnedBstr {
    BSTR value;
    explicit OwnedBstr(const std::wstring &text) : value(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
    ~OwnedBstr() { SysFreeString(value); }
    OwnedBstr(const OwnedBstr &) = delete;
    OwnedBstr &operator=(const OwnedBstr &) = delete;
};

std::wstring LocationOf(IWebBrowser2 *browser)
{
    BSTR location = nullptr;
    if (FAILED(browser->get_LocationURL(&location)) || !location)
        return std::wstring();
    std::wstring text(location, SysStringLen(location));
    SysFreeString(location);
    return text;
}

// The host is a tab stop: the focus it gets goes on into the page, which the
// control does when it becomes UI-active.
void ActivateInPage(HWND host, IWebBrowser2 *browser)
{
    IOleObject *object = nullptr;
    if (!browser || FAILED(browser->QueryInterface(IID_IOleObject, reinterpret_cast<void **>(&object))))
        return;
    IOleClientSite *site = nullptr;
    if (SUCCEEDED(object->GetClientSite(&site)) && site) {
        RECT client;
        GetClientRect(host, &client);
        object->DoVerb(OLEIVERB_UIACTIVATE, nullptr, site, 0, host, &client);
        site->Release();
    }
    object->Release();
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
        if (object)
            object->AddRef();
        if (active_)
            active_->Release();
        active_ = object;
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

    IOleInPlaceActiveObject *activeObject() const { return active_; }

private:
    ~BrowserSite() { SetActiveObject(nullptr, nullptr); }

    HWND host_;
    IOleInPlaceActiveObject *active_ = nullptr;
    ULONG references_ = 1;
};

namespace {

// The sink of the control's events: it watches the outcome of the page the
// box was last sent to and tells the box's parent.
class BrowserEvents final : public IDispatch {
public:
    BrowserEvents(HWND host, IUnknown *control) : host_(host), control_(control) {}

    // Called around each navigation the box starts: an outcome reported while
    // the control takes the request belongs to the page it leaves.
    void ForgetPage() { awaiting_ = false; }
    void AwaitPage() { awaiting_ = true; }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void **out) override
    {
        if (!out)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2) {
            *out = static_cast<IDispatch *>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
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
        if (!dispatch)
            return false;
        IUnknown *identity = nullptr;
        if (FAILED(dispatch->QueryInterface(IID_IUnknown, reinterpret_cast<void **>(&identity))))
            return false;
        identity->Release();
        return identity == control_;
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
    IUnknown *identity = nullptr;
    if (FAILED(box.browser->QueryInterface(IID_IUnknown, reinterpret_cast<void **>(&identity))))
        return false;
    identity->Release();
    IConnectionPointContainer *container = nullptr;
    if (FAILED(box.browser->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void **>(&container))))
        return false;
    IConnectionPoint *point = nullptr;
    HRESULT hr = container->FindConnectionPoint(DIID_DWebBrowserEvents2, &point);
    container->Release();
    if (FAILED(hr))
        return false;
    auto *events = new BrowserEvents(box.host, identity);
    hr = point->Advise(events, &box.eventsCookie);
    point->Release();
    if (FAILED(hr)) {
        events->Release();
        box.eventsCookie = 0;
        return false;
    }
    box.events = events;
    return true;
}

void DisconnectEvents(BrowserBox &box)
{
    if (!box.events)
        return;
    IConnectionPointContainer *container = nullptr;
    if (box.browser && box.eventsCookie &&
        SUCCEEDED(box.browser->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void **>(&container)))) {
        IConnectionPoint *point = nullptr;
        if (SUCCEEDED(container->FindConnectionPoint(DIID_DWebBrowserEvents2, &point))) {
            point->Unadvise(box.eventsCookie);
            point->Release();
        }
        container->Release();
    }
    box.events->Release();
    box.events = nullptr;
    box.eventsCookie = 0;
}

}  // namespace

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
    box.site = new BrowserSite(box.host);
    HRESULT hr = CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                  reinterpret_cast<void **>(&box.object));
    if (SUCCEEDED(hr))
        hr = box.object->SetClientSite(box.site);
    if (SUCCEEDED(hr))
        hr = OleSetContainedObject(box.object, TRUE);
    if (SUCCEEDED(hr)) {
        RECT client;
        GetClientRect(box.host, &client);
        hr = box.object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, box.site, 0, box.host, &client);
    }
    if (SUCCEEDED(hr))
        hr = box.object->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void **>(&box.browser));
    if (FAILED(hr)) {
        DestroyBrowserBox(box);
        return false;
    }
    SetPropW(box.host, kControlProperty, box.browser);
    // Without events the box still shows pages; it only cannot say how they went.
    ConnectEvents(box);
    return true;
}

bool NavigateBrowserBox(BrowserBox &box, const std::wstring &address)
{
    if (!box.browser)
        return false;
    OwnedBstr url(address);
    if (!url.value)
        return false;
    VARIANT empty;
    VariantInit(&empty);
    auto *events = static_cast<BrowserEvents *>(box.events);
    if (events)
        events->ForgetPage();
    if (FAILED(box.browser->Navigate(url.value, &empty, &empty, &empty, &empty)))
        return false;
    if (events)
        events->AwaitPage();
    return true;
}

void PlaceBrowserBox(BrowserBox &box, const RECT &place)
{
    if (!box.host)
        return;
    MoveWindow(box.host, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
    IOleInPlaceObject *inPlace = nullptr;
    if (!box.object ||
        FAILED(box.object->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void **>(&inPlace))))
        return;
    RECT client;
    GetClientRect(box.host, &client);
    inPlace->SetObjectRects(&client, &client);
    inPlace->Release();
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
    if (box.host)
        RemovePropW(box.host, kControlProperty);
    DisconnectEvents(box);
    if (box.browser) {
        box.browser->Release();
        box.browser = nullptr;
    }
    if (box.object) {
        box.object->Close(OLECLOSE_NOSAVE);
        box.object->SetClientSite(nullptr);
        box.object->Release();
        box.object = nullptr;
    }
    if (box.site) {
        box.site->SetActiveObject(nullptr, nullptr);
        box.site->Release();
        box.site = nullptr;
    }
}

}  // namespace tvdesk
