// The OLE container around the WebBrowser control: the control is activated
// in its host, starts without a page, and is sent to exactly the address
// given, with the host window carrying the address the control took; keys
// reach the control's active object while the focus is inside it; the
// outcome of the page it was sent to reaches its parent; it moves with the
// control inside.
#include "browser_box.h"

#include <gtest/gtest.h>

#include <exdisp.h>
#include <exdispid.h>
#include <ole2.h>

#include <string>
#include <vector>

namespace {

using tvdesk::BrowserBox;

constexpr wchar_t kParentClass[] = L"BrowserBoxTestParent";

// What the box's parent was told: the WM_COMMAND notifications from the box.
struct Notification {
    WORD id;
    WORD code;
    HWND from;
    bool operator==(const Notification &other) const
    {
        return id == other.id && code == other.code && from == other.from;
    }
};

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *told = reinterpret_cast<std::vector<Notification> *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_COMMAND && told && HIWORD(wParam) != 0) {
        told->push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

class BrowserBoxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        tvdesk::RegisterBrowserBoxClass(GetModuleHandleW(nullptr));
        WNDCLASSW wc = {};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kParentClass;
        RegisterClassW(&wc);
    }
    static void TearDownTestSuite() { OleUninitialize(); }

    void SetUp() override
    {
        parent = CreateWindowExW(0, kParentClass, L"", WS_POPUP | WS_VISIBLE, 0, 0, 520, 440, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(parent, nullptr);
        SetWindowLongPtrW(parent, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&told));
        ASSERT_TRUE(tvdesk::CreateBrowserBox(parent, 103, RECT{0, 0, 504, 420}, box));
    }
    void TearDown() override
    {
        tvdesk::DestroyBrowserBox(box);
        DestroyWindow(parent);
    }

    std::wstring HostText() const
    {
        wchar_t text[2048] = {};
        GetWindowTextW(box.host, text, 2048);
        return text;
    }

    std::wstring LocationUrl() const
    {
        BSTR url = nullptr;
        if (FAILED(box.browser->get_LocationURL(&url)) || !url)
            return std::wstring();
        std::wstring text(url, SysStringLen(url));
        SysFreeString(url);
        return text;
    }

    // The control may finish a navigation from its message queue, as it
    // would in the program's message loop.
    static void PumpMessages()
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    bool ArrivesAt(const std::wstring &address) const
    {
        const DWORD start = GetTickCount();
        while (LocationUrl() != address) {
            if (GetTickCount() - start > 5000)
                return false;
            PumpMessages();
            Sleep(10);
        }
        return true;
    }

    // The container's frame, as the control sees it.
    IOleInPlaceFrame *Frame() const
    {
        IOleClientSite *site = nullptr;
        if (FAILED(box.object->GetClientSite(&site)) || !site)
            return nullptr;
        IOleInPlaceFrame *frame = nullptr;
        site->QueryInterface(IID_IOleInPlaceFrame, reinterpret_cast<void **>(&frame));
        site->Release();
        return frame;
    }

    HWND parent = nullptr;
    BrowserBox box;
    std::vector<Notification> told;
};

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

    IOleInPlaceFrame *frame = Frame();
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

    SetFocus(parent);
    active.takesKeys = true;
    EXPECT_FALSE(tvdesk::TranslateBrowserKey(box, tab)) << "the focus is outside the control";
    EXPECT_EQ(active.offered.size(), 3u);

    ASSERT_EQ(frame->SetActiveObject(nullptr, nullptr), S_OK);
    EXPECT_EQ(active.references, 1u) << "released when the control is no longer active";
    SetFocus(control);
    EXPECT_FALSE(tvdesk::TranslateBrowserKey(box, tab));
    frame->Release();
}

// An event of the control as its connection point delivers it to the box's
// sink: the arguments last first, the browser that fired it first of all.
void FireEvent(const BrowserBox &box, DISPID id, IDispatch *browser)
{
    VARIANT url;
    VariantInit(&url);
    VARIANT arguments[5];
    for (VARIANT &argument : arguments)
        VariantInit(&argument);
    const UINT count = id == DISPID_NAVIGATEERROR ? 5 : 2;
    arguments[count - 1].vt = VT_DISPATCH;
    arguments[count - 1].pdispVal = browser;
    arguments[count - 2].vt = VT_BYREF | VT_VARIANT;
    arguments[count - 2].pvarVal = &url;
    DISPPARAMS parameters = {arguments, nullptr, count, 0};
    box.events->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr);
}

// The control's events, fired by hand with no message pumped, so that the
// control's own outcome of the page (it fails here) cannot arrive between.
TEST_F(BrowserBoxTest, ThePageSentToTellsItsParentItsFirstOutcomeOnly)
{
    ASSERT_NE(box.events, nullptr) << "the box did not connect to the control's events";
    IDispatch *top = box.browser;
    IDispatch *frame = box.events;  // any browser but the control itself stands for a frame in the page
    const Notification failed = {103, tvdesk::kBrowserPageFailed, box.host};
    const Notification loaded = {103, tvdesk::kBrowserPageLoaded, box.host};

    FireEvent(box, DISPID_NAVIGATEERROR, top);
    FireEvent(box, DISPID_DOCUMENTCOMPLETE, top);
    EXPECT_TRUE(told.empty()) << "no page was sent yet: the user's own navigation is not ours";

    const std::wstring address = L"http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvn1";
    ASSERT_TRUE(tvdesk::NavigateBrowserBox(box, address));
    FireEvent(box, DISPID_NAVIGATEERROR, frame);
    FireEvent(box, DISPID_DOCUMENTCOMPLETE, frame);
    EXPECT_TRUE(told.empty()) << "a frame inside the page";
    FireEvent(box, DISPID_NAVIGATEERROR, top);
    FireEvent(box, DISPID_DOCUMENTCOMPLETE, top);  // the control's error page
    EXPECT_EQ(told, (std::vector<Notification>{failed}));

    told.clear();
    ASSERT_TRUE(tvdesk::NavigateBrowserBox(box, address));
    FireEvent(box, DISPID_DOCUMENTCOMPLETE, top);
    FireEvent(box, DISPID_NAVIGATEERROR, top);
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
    EXPECT_EQ(told, (std::vector<Notification>{{103, tvdesk::kBrowserPageFailed, box.host}}));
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
