// The OLE container around the WebBrowser control: the control is activated
// in its host, starts without a page, and is sent to exactly the address
// given, with the host window carrying the address the control took; keys
// reach the control's active object while the focus is inside it; the
// outcome of the page it was sent to reaches its parent; it moves with the
// control inside. It runs silent, and the keys tvdesk takes anywhere never
// reach the control, nor do those that would open the engine's windows.
#include "browser_box_fixture.h"

#include <exdispid.h>
#include <urlmon.h>

namespace {

using tvdesk::BrowserBox;

TEST_F(BrowserBoxTest, ActivatesTheControlInItsHostWithoutRequestingAPage)
{
    ASSERT_NE(box.browser, nullptr);
    EXPECT_EQ(GetDlgCtrlID(box.host), 103);
    HWND control = GetWindow(box.host, GW_CHILD);
    ASSERT_NE(control, nullptr);
    RECT place;
    GetClientRect(box.host, &place);
    EXPECT_EQ(place.right, 504);
    EXPECT_EQ(place.bottom, 420);
    EXPECT_EQ(HostText(), L"");
    EXPECT_EQ(LocationUrl(), L"");
    VARIANT_BOOL silent = VARIANT_FALSE;
    ASSERT_EQ(box.browser->get_Silent(&silent), S_OK);
    EXPECT_NE(silent, VARIANT_FALSE) << "the engine would show its dialogs";
}

// Set for the whole process before the control starts, whoever hosts the
// box; local machine lockdown is not among them: a process cannot set it for
// itself (engine_settings_tests).
TEST_F(BrowserBoxTest, TheEngineRunsWithItsProtectionsOnInThisProcess)
{
    const INTERNETFEATURELIST protections[] = {
        FEATURE_WEBOC_POPUPMANAGEMENT, FEATURE_DISABLE_NAVIGATION_SOUNDS, FEATURE_HTTP_USERNAME_PASSWORD_DISABLE,
        FEATURE_DISABLE_MK_PROTOCOL,   FEATURE_RESTRICT_ACTIVEXINSTALL,
    };
    for (INTERNETFEATURELIST feature : protections)
        EXPECT_EQ(CoInternetIsFeatureEnabled(feature, GET_FEATURE_FROM_PROCESS), S_OK) << "feature " << feature;
}

TEST_F(BrowserBoxTest, SendsTheControlToTheAddressExactlyAsGiven)
{
    const std::wstring addresses[] = {
        L"http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_c3&&width=480&height=384"
        L"&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=qtvn3&logo=f&wrating=860001-0000000103",
        L"http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_hdxinjiang&width=480"
        L"&height=384&ad_local=ads.qtvn.example/aamsz=live_ads/keyword=xinjiang&logo=f",
    };
    for (const std::wstring &address : addresses) {
        EXPECT_TRUE(tvdesk::NavigateBrowserBox(box, address));
        EXPECT_TRUE(ArrivesAt(address)) << LocationUrl();
        EXPECT_EQ(HostText(), address);
    }
    // An earlier address again is simply loaded again.
    EXPECT_TRUE(tvdesk::NavigateBrowserBox(box, addresses[0]));
    EXPECT_TRUE(ArrivesAt(addresses[0])) << LocationUrl();
}

// An address the control refuses leaves the host with the page it had: here
// one longer than the longest address a browser takes (2083 characters),
// without a scheme, which the control cannot complete to a full address.
TEST_F(BrowserBoxTest, ARefusedAddressLeavesTheHostWithThePageItHad)
{
    const std::wstring shown = L"http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvn1";
    ASSERT_TRUE(tvdesk::NavigateBrowserBox(box, shown));
    ASSERT_TRUE(ArrivesAt(shown));
    tvdesk::NavigateBrowserBox(box, L"live.qtvn.example/" + std::wstring(3000, L'x'));
    for (int i = 0; i < 50; ++i) {
        PumpMessages();
        Sleep(10);
    }
    EXPECT_EQ(HostText(), shown);
    EXPECT_EQ(LocationUrl(), shown);
}

// A stand-in for the control's active object that counts the keys offered.
class CountingActiveObject final : public IOleInPlaceActiveObject {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void **out) override
    {
        if (iid != IID_IUnknown && iid != IID_IOleWindow && iid != IID_IOleInPlaceActiveObject) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        *out = this;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }
    STDMETHODIMP GetWindow(HWND *) override { return E_NOTIMPL; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(LPMSG message) override
    {
        offered.push_back(message->wParam);
        return takesKeys ? S_OK : S_FALSE;
    }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow *, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

    ULONG references = 1;
    bool takesKeys = true;
    std::vector<WPARAM> offered;
};

TEST_F(BrowserBoxTest, KeysGoToTheActiveObjectTheControlHandsOverWhileTheFocusIsInside)
{
    HWND control = GetWindow(box.host, GW_CHILD);
    ASSERT_NE(control, nullptr);
    MSG tab = {control, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    SetFocus(control);
    EXPECT_FALSE(tvdesk::TranslateBrowserKey(box, tab)) << "no active object handed over yet";

    const auto frame = SiteAs<IOleInPlaceFrame>();
    ASSERT_NE(frame, nullptr);
    CountingActiveObject active;
    ASSERT_EQ(frame->SetActiveObject(&active, L"item"), S_OK);
    EXPECT_EQ(active.references, 2u) << "the container keeps what it is handed";

    EXPECT_TRUE(tvdesk::TranslateBrowserKey(box, tab));
    active.takesKeys = false;
    EXPECT_FALSE(tvdesk::TranslateBrowserKey(box, tab)) << "a key the control declines goes on";
    MSG character = {control, WM_CHAR, L'a', 0, 0, {0, 0}};
    tvdesk::TranslateBrowserKey(box, character);
    MSG click = {control, WM_LBUTTONDOWN, 0, 0, 0, {0, 0}};
    EXPECT_FALSE(tvdesk::TranslateBrowserKey(box, click)) << "only key messages";
    EXPECT_EQ(active.offered, (std::vector<WPARAM>{VK_TAB, VK_TAB, L'a'}));
    active.takesKeys = true;
    for (WPARAM windowKey : {VK_F11, VK_APPS}) {
        MSG key = {control, WM_KEYDOWN, windowKey, 0, 0, {0, 0}};
        EXPECT_FALSE(tvdesk::TranslateBrowserKey(box, key)) << "tvdesk's key " << windowKey;
    }
    EXPECT_EQ(active.offered.size(), 3u) << "the control never saw tvdesk's keys";
    {
        // A key that would open one of the engine's windows is taken before the engine sees it.
        HeldKeys ctrl({VK_CONTROL});
        MSG newWindow = {control, WM_KEYDOWN, 'N', 0, 0, {0, 0}};
        active.takesKeys = false;
        EXPECT_TRUE(tvdesk::TranslateBrowserKey(box, newWindow));
        active.takesKeys = true;
    }
    EXPECT_EQ(active.offered.size(), 3u);

    SetFocus(parent);
    active.takesKeys = true;
    EXPECT_FALSE(tvdesk::TranslateBrowserKey(box, tab)) << "the focus is outside the control";
    EXPECT_EQ(active.offered.size(), 3u);

    ASSERT_EQ(frame->SetActiveObject(nullptr, nullptr), S_OK);
    EXPECT_EQ(active.references, 1u) << "released when the control is no longer active";
    SetFocus(control);
    EXPECT_FALSE(tvdesk::TranslateBrowserKey(box, tab));
}

// An outcome of a page, as the control reports it: NavigateError(pDisp, URL,
// Frame, StatusCode, Cancel) or DocumentComplete(pDisp, URL).
void FireOutcome(const BrowserBox &box, DISPID id, IDispatch *browser)
{
    EventText url(L"http://live.qtvn.example/");
    if (id == DISPID_NAVIGATEERROR)
        FireEvent(box, id, {BrowserArgument(browser), url.Reference(), EmptyArgument(), NumberArgument(404),
                            EmptyArgument()});
    else
        FireEvent(box, id, {BrowserArgument(browser), url.Reference()});
}

// The control's events, fired by hand with no message pumped, so that the
// control's own outcome of the page (it fails here) cannot arrive between.
TEST_F(BrowserBoxTest, ThePageSentToTellsItsParentItsFirstOutcomeOnly)
{
    ASSERT_NE(box.events, nullptr) << "the box did not connect to the control's events";
    IDispatch *top = box.browser;
    IDispatch *frame = box.events;  // any browser but the control itself stands for a frame in the page
    const Notification failed = Told(tvdesk::kBrowserPageFailed);
    const Notification loaded = Told(tvdesk::kBrowserPageLoaded);

    FireOutcome(box, DISPID_NAVIGATEERROR, top);
    FireOutcome(box, DISPID_DOCUMENTCOMPLETE, top);
    EXPECT_TRUE(told.empty()) << "no page was sent yet: the user's own navigation is not ours";

    const std::wstring address = L"http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvn1";
    ASSERT_TRUE(tvdesk::NavigateBrowserBox(box, address));
    FireOutcome(box, DISPID_NAVIGATEERROR, frame);
    FireOutcome(box, DISPID_DOCUMENTCOMPLETE, frame);
    EXPECT_TRUE(told.empty()) << "a frame inside the page";
    FireOutcome(box, DISPID_NAVIGATEERROR, top);
    FireOutcome(box, DISPID_DOCUMENTCOMPLETE, top);  // the control's error page
    EXPECT_EQ(told, (std::vector<Notification>{failed}));

    told.clear();
    ASSERT_TRUE(tvdesk::NavigateBrowserBox(box, address));
    FireOutcome(box, DISPID_DOCUMENTCOMPLETE, top);
    FireOutcome(box, DISPID_NAVIGATEERROR, top);
    EXPECT_EQ(told, (std::vector<Notification>{loaded}));
}

// Nothing listens on port 9 of this machine: the real control reports the failure.
TEST_F(BrowserBoxTest, AnAddressNobodyAnswersIsReportedAsFailedOnce)
{
    ASSERT_TRUE(tvdesk::NavigateBrowserBox(box, L"http://127.0.0.1:9/tvdesk"));
    const DWORD start = GetTickCount();
    while (told.empty() && GetTickCount() - start < 15000) {
        PumpMessages();
        Sleep(10);
    }
    for (int i = 0; i < 50; ++i) {
        PumpMessages();
        Sleep(10);
    }
    EXPECT_EQ(told, (std::vector<Notification>{Told(tvdesk::kBrowserPageFailed)}));
}

TEST_F(BrowserBoxTest, PlacingTheBoxMovesTheControlInsideWithIt)
{
    tvdesk::PlaceBrowserBox(box, RECT{10, 20, 310, 420});
    RECT place;
    GetWindowRect(box.host, &place);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT *>(&place), 2);
    EXPECT_EQ(place.left, 10);
    EXPECT_EQ(place.top, 20);
    EXPECT_EQ(place.right - place.left, 300);
    EXPECT_EQ(place.bottom - place.top, 400);
    HWND control = GetWindow(box.host, GW_CHILD);
    ASSERT_NE(control, nullptr);
    RECT inside;
    GetWindowRect(control, &inside);
    EXPECT_EQ(inside.right - inside.left, 300);
    EXPECT_EQ(inside.bottom - inside.top, 400);
}

TEST_F(BrowserBoxTest, DestroyingReleasesEverythingAndMayBeRepeated)
{
    tvdesk::DestroyBrowserBox(box);
    EXPECT_EQ(box.browser, nullptr);
    EXPECT_EQ(box.object, nullptr);
    EXPECT_EQ(box.site, nullptr);
    EXPECT_FALSE(tvdesk::NavigateBrowserBox(box, L"http://live.qtvn.example/"));
    tvdesk::DestroyBrowserBox(box);
}

}  // namespace
