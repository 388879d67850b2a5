// The security manager the box's site offers the engine, asked as the
// engine asks it about every address it would reach (an image, a script, an
// object, a download, the target of a redirect): an address the box's policy
// refuses is disallowed and restricted whatever the action, and every other
// question goes on to the engine's own manager.
#include "browser_box_fixture.h"

#include <servprov.h>
#include <urlmon.h>

#include <cstring>

#include "co_task_text.h"

namespace {

// What the engine asks about an address as it loads one: an image or style
// sheet (sniffed and checked for mixed content), a script, a redirect or a
// frame (a zone change), an object, a download.
constexpr DWORD kActions[] = {
    URLACTION_FEATURE_MIME_SNIFFING, URLACTION_HTML_MIXED_CONTENT, URLACTION_SCRIPT_RUN,
    URLACTION_FEATURE_ZONE_ELEVATION, URLACTION_HTML_SUBFRAME_NAVIGATE, URLACTION_HTML_META_REFRESH,
    URLACTION_ACTIVEX_RUN,           URLACTION_SHELL_FILE_DOWNLOAD, URLACTION_CROSS_DOMAIN_DATA,
};

constexpr const wchar_t *kRefused[] = {
    L"file:///C:/Windows/Web/Wallpaper/img0.jpg",
    L"FILE://server/share/x.png",
    L"\\\\server\\share\\x.png",
    L"//server/share/x.png",
    L"C:\\Windows\\win.ini",
    L"ms-settings:privacy",
    L"calc:",
    L"search-ms:query=x&crumb=location:\\\\server\\share",
    L"mk:@MSITStore:C:\\help.chm::/x.gif",
    L"res://ieframe.dll/info.png",
    L"about:<img src=file:///C:/x.png>",
    L" http://live.qtvn.example/x.png",
    L"",
};

constexpr const wchar_t *kDeferred[] = {
    L"http://live.qtvn.example/logo.png",
    L"https://live.qtvn.example/player.js",
    L"HTTP://LIVE.QTVN.EXAMPLE/",
    L"about:blank",
    L"about:srcdoc",
    L"javascript:void(0)",
};

constexpr DWORD kUntouched = 0xDEADBEEF;

class BrowserSecurityTest : public BrowserBoxTest {
protected:
    void SetUp() override
    {
        BrowserBoxTest::SetUp();
        const auto services = SiteAs<IServiceProvider>();
        ASSERT_NE(services, nullptr) << "the site offers no services";
        ASSERT_EQ(services->QueryService(SID_SInternetSecurityManager, __uuidof(IInternetSecurityManager),
                                         reinterpret_cast<void **>(security.out())),
                  S_OK);
        ASSERT_NE(security, nullptr);
    }

    // The action's policy for `address`, and what the manager answered.
    std::pair<HRESULT, DWORD> Policy(const std::wstring &address, DWORD action) const
    {
        BYTE policy[sizeof(DWORD)];
        std::memcpy(policy, &kUntouched, sizeof(kUntouched));
        const HRESULT hr =
            security->ProcessUrlAction(address.c_str(), action, policy, sizeof(policy), nullptr, 0, PUAF_DEFAULT, 0);
        DWORD value = 0;
        std::memcpy(&value, policy, sizeof(value));
        return {hr, value};
    }

    win32::ComPtr<IInternetSecurityManager> security;
};

TEST_F(BrowserSecurityTest, TheSiteOffersTheEngineItsSecurityManagerAndNoOtherService)
{
    const auto services = SiteAs<IServiceProvider>();
    ASSERT_NE(services, nullptr);
    IUnknown *other = reinterpret_cast<IUnknown *>(&other);
    EXPECT_EQ(services->QueryService(IID_IOleCommandTarget, IID_IOleCommandTarget, reinterpret_cast<void **>(&other)),
              E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(services->QueryService(SID_SInternetSecurityManager, IID_IOleCommandTarget,
                                     reinterpret_cast<void **>(&other)),
              E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
}

TEST_F(BrowserSecurityTest, EveryActionOnARefusedAddressIsDisallowedAndEveryOtherGoesToTheEngine)
{
    for (DWORD action : kActions) {
        SCOPED_TRACE("action " + std::to_string(action));
        for (const wchar_t *address : kRefused) {
            SCOPED_TRACE(testing::PrintToString(std::wstring(address)));
            EXPECT_EQ(Policy(address, action), std::make_pair(S_FALSE, DWORD{URLPOLICY_DISALLOW}));
        }
        for (const wchar_t *address : kDeferred) {
            SCOPED_TRACE(testing::PrintToString(std::wstring(address)));
            EXPECT_EQ(Policy(address, action), std::make_pair(INET_E_DEFAULT_ACTION, kUntouched));
        }
    }
    BYTE small[sizeof(DWORD) - 1] = {};
    EXPECT_EQ(security->ProcessUrlAction(L"file:///C:/x.png", URLACTION_SCRIPT_RUN, small, sizeof(small), nullptr, 0,
                                         PUAF_DEFAULT, 0),
              E_INVALIDARG)
        << "no room for the policy is no success";
}

TEST_F(BrowserSecurityTest, ARefusedAddressIsRestrictedAndAnyOtherIsZonedByTheEngine)
{
    for (const wchar_t *address : kRefused) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(address)));
        DWORD zone = kUntouched;
        EXPECT_EQ(security->MapUrlToZone(address, &zone, 0), S_OK);
        EXPECT_EQ(zone, DWORD{URLZONE_UNTRUSTED});

        BYTE *policy = nullptr;
        DWORD size = 0;
        ASSERT_EQ(security->QueryCustomPolicy(address, GUID_NULL, &policy, &size, nullptr, 0, 0), S_OK);
        win32::CoTaskText owned(reinterpret_cast<wchar_t *>(policy));
        ASSERT_EQ(size, sizeof(DWORD));
        DWORD value = 0;
        std::memcpy(&value, policy, sizeof(value));
        EXPECT_EQ(value, DWORD{URLPOLICY_DISALLOW});
    }
    for (const wchar_t *address : kDeferred) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(address)));
        DWORD zone = kUntouched;
        EXPECT_EQ(security->MapUrlToZone(address, &zone, 0), INET_E_DEFAULT_ACTION);
        EXPECT_EQ(zone, kUntouched);
    }
}

// The security site the engine's document gives the engine's own manager:
// its services are those of the box's site, as the document's are.
class DocumentSecuritySite final : public IInternetSecurityMgrSite, public IServiceProvider {
public:
    explicit DocumentSecuritySite(IServiceProvider *site) : site_(site) {}

    STDMETHODIMP QueryInterface(REFIID iid, void **out) override
    {
        if (iid == IID_IUnknown || iid == __uuidof(IInternetSecurityMgrSite))
            *out = static_cast<IInternetSecurityMgrSite *>(this);
        else if (iid == __uuidof(IServiceProvider))
            *out = static_cast<IServiceProvider *>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    // Lives on the test's stack, beyond the manager that holds it.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetWindow(HWND *window) override
    {
        *window = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    STDMETHODIMP QueryService(REFGUID service, REFIID iid, void **out) override
    {
        return site_->QueryService(service, iid, out);
    }

private:
    IServiceProvider *site_;
};

// The engine's own manager, given the document's security site: it asks
// the box's manager first and answers the rest itself.
TEST_F(BrowserSecurityTest, TheEnginesManagerAsksTheBoxsFirst)
{
    const auto services = SiteAs<IServiceProvider>();
    ASSERT_NE(services, nullptr);
    DocumentSecuritySite document(services.get());
    win32::ComPtr<IInternetSecurityManager> engine;
    ASSERT_EQ(CoInternetCreateSecurityManager(nullptr, engine.out(), 0), S_OK);
    ASSERT_EQ(engine->SetSecuritySite(&document), S_OK);
    for (const wchar_t *address : {L"file:///C:/Windows/Web/Wallpaper/img0.jpg", L"\\\\server\\share\\x.png",
                                   L"ms-settings:privacy"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(address)));
        BYTE policy[sizeof(DWORD)] = {};
        EXPECT_EQ(engine->ProcessUrlAction(address, URLACTION_FEATURE_MIME_SNIFFING, policy, sizeof(policy), nullptr,
                                           0, PUAF_DEFAULT, 0),
                  S_FALSE);
        DWORD value = 0;
        std::memcpy(&value, policy, sizeof(value));
        EXPECT_EQ(value, DWORD{URLPOLICY_DISALLOW});
        DWORD zone = 0;
        EXPECT_EQ(engine->MapUrlToZone(address, &zone, 0), S_OK);
        EXPECT_EQ(zone, DWORD{URLZONE_UNTRUSTED});
    }
    DWORD zone = 0;
    EXPECT_EQ(engine->MapUrlToZone(L"http://live.qtvn.example/", &zone, 0), S_OK);
    EXPECT_EQ(zone, DWORD{URLZONE_INTERNET}) << "a web address is the engine's to zone";
    engine->SetSecuritySite(nullptr);
}

}  // namespace
