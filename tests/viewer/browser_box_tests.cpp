// The OLE container around the WebBrowser control: the control is activated
// in its host, starts without a page, and is sent to exactly the address
// given, with the host window carrying the address the control took; keys
// reach the control's active object while the focus is inside it.
#include "browser_box.h"

#include <gtest/gtest.h>

#include <exdisp.h>
#include <ole2.h>

#include <string>
#include <vector>

namespace {

using tvdesk::BrowserBox;

// OLE is initialised once for the suite, on the thread that runs the tests, while each test gets a
// new parent window and box. The helpers read the state back from the host window and the control
// itself, so the tests compare what really arrived there.
class BrowserBoxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        tvdesk::RegisterBrowserBoxClass(GetModuleHandleW(nullptr));
    }
    static void TearDownTestSuite() { OleUninitialize(); }

    void SetUp() override
    {
        // The parent is larger than the 504 x 420 box, so the box lies wholly inside it.
        parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 520, 440, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(parent, nullptr);
        ASSERT_TRUE(tvdesk::CreateBrowserBox(parent, 103, RECT{0, 0, 504, 420}, box));
    }
    void TearDown() override
    {
        // The box goes before its parent, because destroying a window also destroys its child
        // windows, and the control should be shut down while its windows still exist. After the
        // last test this is one more repeated call.
        tvdesk::DestroyBrowserBox(box);
        DestroyWindow(parent);
    }

    std::wstring HostText() const
    {
        // GetWindowTextW cuts longer text to 2047 characters, so addresses compared here must be
        // shorter.
        wchar_t text[2048] = {};
        GetWindowTextW(box.host, text, 2048);
        return text;
    }

    std::wstring LocationUrl() const
    {
        BSTR url = nullptr;
        // A failed call and a null string both read as empty, which is how the tests see a control
        // without a page.
        if (FAILED(box.browser->get_LocationURL(&url)) || !url)
            return std::wstring();
        // The text is copied by its stored length before the BSTR, which the caller owns, is
        // freed.
        std::wstring text(url, SysStringLen(url));
        SysFreeString(url);
        return text;
    }

    // The control may finish a navigation from its message queue, as it
    // would in the program's message loop.
    static void PumpMessages()
    {
        MSG message;
        // Takes messages for any window of this thread and returns as soon as the queue is empty,
        // without waiting for more.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    bool ArrivesAt(const std::wstring &address) const
    {
        // Polls for about 5 seconds, pumping messages each round so that the navigation can
        // progress. The unsigned subtraction stays right when the tick count wraps to 0.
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
        // Goes from the control's object to its client site and asks that for the frame interface.
        // The site can be released at once because the frame pointer holds its own reference,
        // which the caller must release; it is null on failure.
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
};

TEST_F(BrowserBoxTest, ActivatesTheControlInItsHostWithoutRequestingAPage)
{
    ASSERT_NE(box.browser, nullptr);
    EXPECT_EQ(GetDlgCtrlID(box.host), 103);
    // A child window inside the host shows that the control was activated in place and not merely
    // created.
    HWND control = GetWindow(box.host, GW_CHILD);
    ASSERT_NE(control, nullptr);
    RECT place;
    GetClientRect(box.host, &place);
    // A client area starts at 0, so right and bottom are its size; a border on the host would make
    // them smaller than requested.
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
        // The doubled && in the first address must survive: both the control's location and the
        // host's text are compared character for character.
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
    // The result is left unchecked; what counts is the state afterwards.
    tvdesk::NavigateBrowserBox(box, L"live.qtvn.example/" + std::wstring(3000, L'x'));
    // About half a second of pumping gives a late navigation the chance to show itself before the
    // comparison.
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
    // Answers for its own interface and the two it derives from, and counts the reference it hands
    // out, as COM requires.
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
    // Nothing is deleted at zero, since the object lives on the test's stack; the count is there
    // to be inspected.
    STDMETHODIMP_(ULONG) Release() override { return --references; }
    STDMETHODIMP GetWindow(HWND *) override { return E_NOTIMPL; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(LPMSG message) override
    {
        // The key is recorded before the answer is chosen, so declined keys appear in the list
        // too.
        offered.push_back(message->wParam);
        return takesKeys ? S_OK : S_FALSE;
    }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow *, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

    // Starts at 1 for the test's own hold, so 2 means that the container has added one.
    ULONG references = 1;
    bool takesKeys = true;
    std::vector<WPARAM> offered;
};

TEST_F(BrowserBoxTest, KeysGoToTheActiveObjectTheControlHandsOverWhileTheFocusIsInside)
{
    HWND control = GetWindow(box.host, GW_CHILD);
    ASSERT_NE(control, nullptr);
    // The message is passed straight to the translator, never through the queue, so its window and
    // key are fixed while focus and active object vary.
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
    // Only the arrival of the character matters here, and the list below checks it.
    tvdesk::TranslateBrowserKey(box, character);
    MSG click = {control, WM_LBUTTONDOWN, 0, 0, 0, {0, 0}};
    EXPECT_FALSE(tvdesk::TranslateBrowserKey(box, click)) << "only key messages";
    // Both Tab presses, taken and declined, and the character are listed; the mouse click is not.
    EXPECT_EQ(active.offered, (std::vector<WPARAM>{VK_TAB, VK_TAB, L'a'}));

    SetFocus(parent);
    // Taking keys again makes sure that the refusal comes from the focus and not from the object
    // declining; the count stays at 3.
    active.takesKeys = true;
    EXPECT_FALSE(tvdesk::TranslateBrowserKey(box, tab)) << "the focus is outside the control";
    EXPECT_EQ(active.offered.size(), 3u);

    // The container must let go before the stack object ends, because the box lives on until
    // TearDown.
    ASSERT_EQ(frame->SetActiveObject(nullptr, nullptr), S_OK);
    EXPECT_EQ(active.references, 1u) << "released when the control is no longer active";
    // With the focus back inside, the missing active object is the one reason left for a refusal.
    SetFocus(control);
    EXPECT_FALSE(tvdesk::TranslateBrowserKey(box, tab));
    frame->Release();
}

TEST_F(BrowserBoxTest, DestroyingReleasesEverythingAndMayBeRepeated)
{
    tvdesk::DestroyBrowserBox(box);
    EXPECT_EQ(box.browser, nullptr);
    EXPECT_EQ(box.object, nullptr);
    EXPECT_EQ(box.site, nullptr);
    // The cleared pointers make a later navigation fail quietly instead of reaching a released
    // control.
    EXPECT_FALSE(tvdesk::NavigateBrowserBox(box, L"http://live.qtvn.example/"));
    tvdesk::DestroyBrowserBox(box);
}

}  // namespace
