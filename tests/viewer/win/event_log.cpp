#include "event_log.h"

#include <exdispid.h>
#include <ocidl.h>

#include "com_ptr.h"

class EventLog::Sink final : public IDispatch {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void **out) override
    {
        if (iid != IID_IUnknown && iid != IID_IDispatch && iid != DIID_DWebBrowserEvents2) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        *out = static_cast<IDispatch *>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override
    {
        const ULONG left = --references;
        if (left == 0)
            delete this;
        return left;
    }
    STDMETHODIMP GetTypeInfoCount(UINT *count) override
    {
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS *parameters, VARIANT *, EXCEPINFO *,
                        UINT *) override
    {
        std::wstring url;
        // The URL is the second argument of the navigation events (handed over last first).
        if (parameters && parameters->rgvarg && parameters->cArgs >= 2) {
            const VARIANT &argument = parameters->rgvarg[parameters->cArgs - 2];
            const VARIANT *value = argument.vt == (VT_BYREF | VT_VARIANT) ? argument.pvarVal : &argument;
            if (value && value->vt == VT_BSTR && value->bstrVal)
                url.assign(value->bstrVal, SysStringLen(value->bstrVal));
        }
        events.emplace_back(id, url);
        return S_OK;
    }

    ULONG references = 1;
    std::vector<std::pair<DISPID, std::wstring>> events;
};

namespace {

win32::ComPtr<IConnectionPoint> EventsPoint(IWebBrowser2 *browser)
{
    const auto container = win32::As<IConnectionPointContainer>(browser);
    win32::ComPtr<IConnectionPoint> point;
    if (!container || FAILED(container->FindConnectionPoint(DIID_DWebBrowserEvents2, point.out())))
        return nullptr;
    return point;
}

}  // namespace

EventLog::EventLog(IWebBrowser2 *browser) : browser_(browser), sink_(new Sink)
{
    if (const auto point = EventsPoint(browser_))
        if (FAILED(point->Advise(sink_, &cookie_)))
            cookie_ = 0;
}

EventLog::~EventLog()
{
    if (cookie_)
        if (const auto point = EventsPoint(browser_))
            point->Unadvise(cookie_);
    sink_->Release();
}

const std::vector<std::pair<DISPID, std::wstring>> &EventLog::events() const
{
    return sink_->events;
}
