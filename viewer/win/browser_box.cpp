#include "browser_box.h"

#include <exdisp.h>
#include <exdispid.h>
#include <ocidl.h>
#include <ole2.h>
#include <oleidl.h>

#include <utility>

#include "browser_site.h"
#include "bstr.h"
#include "engine_settings.h"
#include "key_message.h"
#include "open_address.h"
#include "page_keys.h"
#include "page_zoom.h"

namespace tvdesk {

namespace {

constexpr wchar_t kHostClass[] = L"TvdeskBrowserBox";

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

// Whether the message clicks in the page: a mouse button going down, or a
// key that clicks the focused link or button (once, not with each repeat).
bool IsUserClick(const MSG &message)
{
    switch (message.message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
        return true;
    case WM_KEYDOWN:
        return (message.wParam == VK_RETURN || message.wParam == VK_SPACE) && !KeyPressOf(message).repeat;
    default:
        return false;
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
    OpenOutside openOutside = box.openOutside;
    if (!openOutside) {
        HWND owner = GetAncestor(box.host, GA_ROOT);
        openOutside = [owner](const std::wstring &address) { OpenWithSystem(owner, address); };
    }
    auto events = MakeBrowserEvents(box.host, identity.get(), std::move(openOutside), box.clock);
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
    // The protections only count when set before the engine starts, and the
    // box shows no page without them.
    if (!ProtectBrowserEngine())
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
    // No dialog of the engine's over the player, ever.
    if (SUCCEEDED(hr))
        hr = box.browser->put_Silent(VARIANT_TRUE);
    // The events decide which addresses load: a box without them shows no page.
    if (FAILED(hr) || !ConnectEvents(box)) {
        DestroyBrowserBox(box);
        return false;
    }
    SetPropW(box.host, kControlProperty, box.browser.get());
    box.site->WatchControl(box.browser.get());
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

void ScaleBrowserBox(BrowserBox &box, int dpi)
{
    const int percent = ZoomPercent(dpi);
    if (const auto watch = win32::As<PageWatch>(box.events))
        watch->KeepZoom(percent);
    // Without a page yet the engine declines: the first page completed takes it.
    ZoomPage(box.browser, percent);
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
    // Decided before the engine sees the key, whatever it would do first;
    // the site decides again for keys the engine reaches another way.
    const PageKey verdict = ClassifyPageKey(message);
    if (verdict == PageKey::Window)
        return false;
    if (verdict == PageKey::Swallow)
        return true;
    IOleInPlaceActiveObject *active = box.site->activeObject();
    return active && active->TranslateAccelerator(&message) == S_OK;
}

void WatchBrowserClicks(const BrowserBox &box, const MSG &message)
{
    if (!box.host || !IsUserClick(message) || !IsChild(box.host, message.hwnd))
        return;
    if (const auto watch = win32::As<PageWatch>(box.events))
        watch->UserClicked();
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
        box.site->WatchControl(nullptr);
        box.site->SetActiveObject(nullptr, nullptr);
        box.site.Reset();
    }
}

}  // namespace tvdesk
