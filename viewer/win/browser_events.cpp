#include "browser_events.h"

#include <exdisp.h>
#include <exdispid.h>
#include <shobjidl.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "browser_box.h"
#include "bstr.h"
#include "outside_address.h"
#include "outside_open_limit.h"
#include "page_address_policy.h"
#include "page_zoom.h"

namespace tvdesk {

namespace {

// The new-window flags that say the user asked for the window.
constexpr DWORD kUserAsked = DWORD{NWMF_USERINITED} | DWORD{NWMF_USERREQUESTED};

// The events that can be cancelled, with the place of their Cancel argument
// (counted from the last, as the arguments come): cancelled when their
// handling fails.
struct CancelPlace {
    DISPID id;
    UINT count;
    UINT cancel;
};

constexpr CancelPlace kCancelPlaces[] = {
    {DISPID_BEFORENAVIGATE2, 7, 0},
    {DISPID_NEWWINDOW3, 5, 3},
    {DISPID_NEWWINDOW2, 2, 0},
    {DISPID_FILEDOWNLOAD, 2, 0},
};

// The control's argument behind a by-reference variant, as it passes them.
const VARIANT &Deref(const VARIANT &argument)
{
    return argument.vt == (VT_BYREF | VT_VARIANT) && argument.pvarVal ? *argument.pvarVal : argument;
}

std::wstring TextOf(const VARIANT &argument)
{
    const VARIANT &value = Deref(argument);
    if (value.vt == VT_BSTR && value.bstrVal)
        return std::wstring(value.bstrVal, SysStringLen(value.bstrVal));
    if (value.vt == (VT_BYREF | VT_BSTR) && value.pbstrVal && *value.pbstrVal)
        return std::wstring(*value.pbstrVal, SysStringLen(*value.pbstrVal));
    return std::wstring();
}

DWORD NumberOf(const VARIANT &argument)
{
    const VARIANT &value = Deref(argument);
    if (value.vt == VT_I4 || value.vt == VT_UI4)
        return value.ulVal;
    if ((value.vt == (VT_BYREF | VT_I4) || value.vt == (VT_BYREF | VT_UI4)) && value.pulVal)
        return *value.pulVal;
    return 0;
}

bool FlagOf(const VARIANT &argument)
{
    const VARIANT &value = Deref(argument);
    if (value.vt == VT_BOOL)
        return value.boolVal != VARIANT_FALSE;
    return value.vt == (VT_BYREF | VT_BOOL) && value.pboolVal && *value.pboolVal != VARIANT_FALSE;
}

void Cancel(VARIANT &argument)
{
    if (argument.vt == (VT_BYREF | VT_BOOL) && argument.pboolVal)
        *argument.pboolVal = VARIANT_TRUE;
}

class BrowserEvents final : public IDispatch, public PageWatch {
public:
    BrowserEvents(HWND host, IUnknown *control, OpenOutside openOutside, MillisecondClock *clock)
        : host_(host), control_(control), openOutside_(std::move(openOutside)), clock_(clock)
    {
    }

    // PageWatch
    void STDMETHODCALLTYPE ForgetPage() override { awaiting_ = false; }
    void STDMETHODCALLTYPE AwaitPage() override { awaiting_ = true; }
    void STDMETHODCALLTYPE KeepZoom(int percent) override { zoom_ = percent; }
    void STDMETHODCALLTYPE UserClicked() override { NoteUserClick(outsideOpens_); }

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
        try {
            Dispatch(id, parameters->rgvarg, parameters->cArgs);
        } catch (...) {
            for (const CancelPlace &place : kCancelPlaces)
                if (place.id == id && place.count == parameters->cArgs)
                    Cancel(parameters->rgvarg[place.cancel]);
            return E_UNEXPECTED;
        }
        return S_OK;
    }

private:
    ~BrowserEvents() = default;

    void Dispatch(DISPID id, VARIANT *arguments, UINT count)
    {
        // BeforeNavigate2(pDisp, URL, Flags, TargetFrameName, PostData, Headers, Cancel)
        if (id == DISPID_BEFORENAVIGATE2 && count == 7)
            BeforeNavigate(arguments[6], TextOf(arguments[5]), arguments[0]);
        // NewWindow3(ppDisp, Cancel, dwFlags, bstrUrlContext, bstrUrl), NewWindow2(ppDisp, Cancel)
        else if (id == DISPID_NEWWINDOW3 && count == 5)
            NewWindow(arguments[3], NumberOf(arguments[2]), TextOf(arguments[0]));
        else if (id == DISPID_NEWWINDOW2 && count == 2)
            Cancel(arguments[0]);
        // FileDownload(ActiveDocument, Cancel): the engine fires it for
        // every page too, as an active document; what is not one is a file.
        else if (id == DISPID_FILEDOWNLOAD && count >= 1 && (count < 2 || !FlagOf(arguments[1])))
            Cancel(arguments[0]);
        // NavigateError(pDisp, URL, Frame, StatusCode, Cancel), DocumentComplete(pDisp, URL).
        else if (id == DISPID_NAVIGATEERROR && count == 5)
            Report(arguments[4], kBrowserPageFailed);
        else if (id == DISPID_DOCUMENTCOMPLETE && count == 2)
            Completed(arguments[1]);
        // NavigateComplete2(pDisp, URL): where the page is, after any redirect.
        else if (id == DISPID_NAVIGATECOMPLETE2 && count == 2)
            NavigateComplete(arguments[1], TextOf(arguments[0]));
    }

    static IDispatch *DispatchOf(const VARIANT &browser)
    {
        if (browser.vt == VT_DISPATCH)
            return browser.pdispVal;
        if (browser.vt == (VT_DISPATCH | VT_BYREF) && browser.ppdispVal)
            return *browser.ppdispVal;
        return nullptr;
    }

    // Whether the event's browser is the control itself, not a frame inside the page.
    bool IsTopFrame(const VARIANT &browser) const
    {
        const auto identity = win32::As<IUnknown>(DispatchOf(browser));
        return identity && identity.get() == control_;
    }

    void BeforeNavigate(const VARIANT &browser, const std::wstring &address, VARIANT &cancel)
    {
        if (!MayLoadInBox(address, IsTopFrame(browser) ? PageFrame::Top : PageFrame::Inner))
            Cancel(cancel);
    }

    // A server's redirect raises no BeforeNavigate2: the address is judged
    // once the frame has arrived, and a refused one gives way to a blank page.
    void NavigateComplete(const VARIANT &browser, const std::wstring &address)
    {
        const bool top = IsTopFrame(browser);
        if (MayLoadInBox(address, top ? PageFrame::Top : PageFrame::Inner))
            return;
        Report(browser, kBrowserPageFailed);
        const auto frame = win32::As<IWebBrowser2>(DispatchOf(browser));
        const win32::Bstr blank(L"about:blank");
        if (!frame || !blank)
            return;
        VARIANT empty;
        VariantInit(&empty);
        frame->Navigate(blank.get(), &empty, &empty, &empty, &empty);
    }

    void NewWindow(VARIANT &cancel, DWORD flags, const std::wstring &address)
    {
        Cancel(cancel);
        if (!(flags & kUserAsked) || !TakeOutsideOpen(outsideOpens_, Now()))
            return;
        const std::optional<std::wstring> outside = OutsideAddress(address);
        if (outside && openOutside_)
            openOutside_(*outside);
    }

    std::uint64_t Now() const { return clock_ ? clock_->Milliseconds() : GetTickCount64(); }

    void Completed(const VARIANT &browser)
    {
        // The engine may reset the zoom with each page.
        if (IsTopFrame(browser))
            ZoomPage(win32::As<IWebBrowser2>(control_), zoom_);
        Report(browser, kBrowserPageLoaded);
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
    OpenOutside openOutside_;
    MillisecondClock *clock_;
    OutsideOpenLimit outsideOpens_;
    bool awaiting_ = false;
    int zoom_ = 0;  // per cent; 0 until the box is told its scale
    ULONG references_ = 1;
};

}  // namespace

win32::ComPtr<IDispatch> MakeBrowserEvents(HWND host, IUnknown *control, OpenOutside openOutside,
                                           MillisecondClock *clock)
{
    return win32::ComPtr<IDispatch>::Adopt(new BrowserEvents(host, control, std::move(openOutside), clock));
}

}  // namespace tvdesk
