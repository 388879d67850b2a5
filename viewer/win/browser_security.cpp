#include "browser_security.h"

#include <cstring>
#include <cwchar>
#include <string_view>

#include "page_address_policy.h"

namespace tvdesk {

namespace {

// Enough of an address for the policy, which judges it by its start; the
// engine's addresses are terminated, but never read further than this.
constexpr std::size_t kAddressReach = 4096;

const DWORD kDisallow = URLPOLICY_DISALLOW;

// Whether the policy refuses `url` in any frame of the page; no address at
// all is the engine's own question.
bool Refused(LPCWSTR url)
{
    if (!url)
        return false;
    return !MayLoadInBox(std::wstring_view(url, wcsnlen(url, kAddressReach)), PageFrame::Inner);
}

class BrowserSecurity final : public IInternetSecurityManager {
public:
    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void **out) override
    {
        if (!out)
            return E_POINTER;
        if (iid != IID_IUnknown && iid != __uuidof(IInternetSecurityManager)) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        *out = static_cast<IInternetSecurityManager *>(this);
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

    // IInternetSecurityManager
    STDMETHODIMP SetSecuritySite(IInternetSecurityMgrSite *) override { return INET_E_DEFAULT_ACTION; }
    STDMETHODIMP GetSecuritySite(IInternetSecurityMgrSite **site) override
    {
        if (site)
            *site = nullptr;
        return INET_E_DEFAULT_ACTION;
    }
    STDMETHODIMP MapUrlToZone(LPCWSTR url, DWORD *zone, DWORD) override
    {
        if (!Refused(url))
            return INET_E_DEFAULT_ACTION;
        if (!zone)
            return E_INVALIDARG;
        *zone = URLZONE_UNTRUSTED;
        return S_OK;
    }
    STDMETHODIMP GetSecurityId(LPCWSTR, BYTE *, DWORD *, DWORD_PTR) override { return INET_E_DEFAULT_ACTION; }
    STDMETHODIMP ProcessUrlAction(LPCWSTR url, DWORD, BYTE *policy, DWORD policySize, BYTE *, DWORD, DWORD,
                                  DWORD) override
    {
        if (!Refused(url))
            return INET_E_DEFAULT_ACTION;
        if (!policy || policySize < sizeof(kDisallow))
            return E_INVALIDARG;
        // The buffer is bytes, not necessarily aligned for a DWORD.
        std::memcpy(policy, &kDisallow, sizeof(kDisallow));
        return S_FALSE;
    }
    STDMETHODIMP QueryCustomPolicy(LPCWSTR url, REFGUID, BYTE **policy, DWORD *policySize, BYTE *, DWORD,
                                   DWORD) override
    {
        if (!Refused(url))
            return INET_E_DEFAULT_ACTION;
        if (!policy || !policySize)
            return E_INVALIDARG;
        *policy = static_cast<BYTE *>(CoTaskMemAlloc(sizeof(kDisallow)));
        if (!*policy)
            return E_OUTOFMEMORY;
        std::memcpy(*policy, &kDisallow, sizeof(kDisallow));
        *policySize = sizeof(kDisallow);
        return S_OK;
    }
    STDMETHODIMP SetZoneMapping(DWORD, LPCWSTR, DWORD) override { return INET_E_DEFAULT_ACTION; }
    STDMETHODIMP GetZoneMappings(DWORD, IEnumString **mappings, DWORD) override
    {
        if (mappings)
            *mappings = nullptr;
        return INET_E_DEFAULT_ACTION;
    }

private:
    ~BrowserSecurity() = default;

    ULONG references_ = 1;
};

}  // namespace

win32::ComPtr<IInternetSecurityManager> MakeBrowserSecurity()
{
    return win32::ComPtr<IInternetSecurityManager>::Adopt(new BrowserSecurity());
}

}  // namespace tvdesk
