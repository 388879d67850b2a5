// The box's answers to the control's events: only web addresses load, in
// the page and in its frames, and a page a redirect took elsewhere gives way
// to a blank one; no browser window opens, and a web address the user asked
// to open goes to the default browser, written out again, once per click and
// at most once in 10 s; no file is downloaded; the page is drawn at the
// window's zoom, again with each page completed; nothing the sink does
// throws into the control.
#include "browser_box_fixture.h"

#include <exdispid.h>
#include <shobjidl.h>

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "event_log.h"
#include "outside_open_limit.h"
#include "zoom_recorder.h"

namespace {

class TestTicks final : public tvdesk::MillisecondClock {
public:
    std::uint64_t Milliseconds() override { return now; }
    std::uint64_t now = 3000000;
};

// A box whose new-window addresses go to a list instead of the default
// browser, on a clock the test moves.
class BrowserEventsTest : public BrowserBoxTest {
protected:
    void PrepareBox() override
    {
        box.openOutside = [this](const std::wstring &address) {
            if (failOpening)
                throw std::runtime_error("the shell failed");
            openedOutside.push_back(address);
        };
        box.clock = &ticks;
    }

    // A message on its way to `window` (the control's own by default), as the program's loop sees it.
    void Watch(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, HWND window = nullptr)
    {
        MSG watched = {window ? window : GetWindow(box.host, GW_CHILD), message, wParam, lParam, 0, {0, 0}};
        tvdesk::WatchBrowserClicks(box, watched);
    }
    void Click() { Watch(WM_LBUTTONDOWN); }

    // BeforeNavigate2(pDisp, URL, Flags, TargetFrameName, PostData, Headers, Cancel): whether it was cancelled.
    bool CancelsNavigation(IDispatch *browser, const std::wstring &address)
    {
        EventText url(address);
        VARIANT_BOOL cancel = VARIANT_FALSE;
        FireEvent(box, DISPID_BEFORENAVIGATE2,
                  {BrowserArgument(browser), url.Reference(), NumberArgument(0), EmptyArgument(), EmptyArgument(),
                   EmptyArgument(), FlagReference(&cancel)});
        return cancel != VARIANT_FALSE;
    }

    // NewWindow3(ppDisp, Cancel, dwFlags, bstrUrlContext, bstrUrl): whether it was cancelled.
    bool CancelsNewWindow(DWORD flags, const std::wstring &address)
    {
        EventText context(L"http://live.qtvn.example/qtvnwebplay/qtvnplayer.html");
        EventText url(address);
        IDispatch *window = nullptr;
        VARIANT windowArgument = EmptyArgument();
        windowArgument.vt = VT_BYREF | VT_DISPATCH;
        windowArgument.ppdispVal = &window;
        VARIANT_BOOL cancel = VARIANT_FALSE;
        FireEvent(box, DISPID_NEWWINDOW3,
                  {windowArgument, FlagReference(&cancel), NumberArgument(static_cast<LONG>(flags)), context.Value(),
                   url.Value()});
        return cancel != VARIANT_FALSE;
    }

    // NavigateComplete2(pDisp, URL), as the control fires it once a frame has arrived.
    void NavigationCompletes(IDispatch *browser, const std::wstring &address)
    {
        EventText url(address);
        FireEvent(box, DISPID_NAVIGATECOMPLETE2, {BrowserArgument(browser), url.Reference()});
    }

    TestTicks ticks;
    std::vector<std::wstring> openedOutside;
    bool failOpening = false;  // opening outside throws
};

struct NavigationCase {
    const wchar_t *address;
    bool top;    // goes on as the page itself
    bool inner;  // goes on in a frame of the page
};

const NavigationCase kNavigations[] = {
    {L"http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvn1", true, true},
    {L"https://live.qtvn.example/", true, true},
    {L"HTTPS://LIVE.QTVN.EXAMPLE/", true, true},
    {L"about:blank", true, true},
    {L"about:srcdoc", false, true},
    {L"javascript:void(0)", true, true},
    {L"file:///C:/Windows/win.ini", false, false},
    {L"FILE:///C:/Windows/win.ini", false, false},
    {L"\\\\server\\share\\player.exe", false, false},
    {L"C:\\Windows\\System32\\calc.exe", false, false},
    {L"mk:@MSITStore:C:\\Windows\\Help\\x.chm::/a.htm", false, false},
    {L"res://ieframe.dll/navcancl.htm", false, false},
    {L"search-ms:query=player&crumb=location:\\\\server\\share", false, false},
    {L"ms-settings:privacy", false, false},
    {L"qtvnplayer-made-up:run", false, false},
    {L"   http://live.qtvn.example/", false, false},
    {L"  file:///C:/Windows/win.ini", false, false},
};

TEST_F(BrowserEventsTest, OnlyWebAddressesLoadInThePageAndInItsFrames)
{
    IDispatch *top = box.browser;
    IDispatch *frame = box.events;  // any browser but the control itself stands for a frame in the page
    for (const NavigationCase &c : kNavigations) {
        const std::wstring address = c.address;
        SCOPED_TRACE(std::string(address.begin(), address.end()));
        EXPECT_EQ(CancelsNavigation(top, address), !c.top);
        EXPECT_EQ(CancelsNavigation(frame, address), !c.inner);
    }
}

// The real control asks its events before it takes an address the box is
// sent to, and starts to download one it takes at once.
TEST_F(BrowserEventsTest, TheControlTakesNoAddressTheEventsRefuse)
{
    EventLog log(box.browser);
    ASSERT_TRUE(log.active());
    const std::wstring shown = L"http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvn1";
    const std::wstring next = L"http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvn2";
    ASSERT_TRUE(tvdesk::NavigateBrowserBox(box, shown));
    ASSERT_TRUE(ArrivesAt(shown));
    for (const wchar_t *refused : {L"file:///C:/windows/win.ini", L"C:\\windows\\win.ini", L"ms-settings:privacy"})
        tvdesk::NavigateBrowserBox(box, refused);
    // Navigations are taken in order: once the next page arrives, the refused ones are settled.
    ASSERT_TRUE(tvdesk::NavigateBrowserBox(box, next));
    ASSERT_TRUE(ArrivesAt(next));

    // Each address the control was asked about, and whether it went on to download it.
    std::vector<std::pair<std::wstring, bool>> asked;
    const auto &events = log.events();
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i].first == DISPID_BEFORENAVIGATE2)
            asked.emplace_back(events[i].second,
                               i + 1 < events.size() && events[i + 1].first == DISPID_DOWNLOADBEGIN);
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked[0], std::make_pair(shown, true));
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_FALSE(asked[i].second) << std::string(asked[i].first.begin(), asked[i].first.end());
    EXPECT_EQ(asked[4], std::make_pair(next, true));
}

TEST_F(BrowserEventsTest, NoBrowserWindowOpensAndOnlyAWebAddressTheUserAskedForGoesOutside)
{
    struct WindowCase {
        DWORD flags;
        const wchar_t *address;
        const wchar_t *opened;  // what the default browser gets; null: nothing
    };
    const WindowCase cases[] = {
        {NWMF_USERINITED, L"http://www.qtvn.example/schedule", L"http://www.qtvn.example/schedule"},
        {NWMF_USERREQUESTED, L"https://www.qtvn.example/", L"https://www.qtvn.example/"},
        {NWMF_USERINITED | NWMF_FIRST, L"HTTPS://www.qtvn.example", L"https://www.qtvn.example/"},
        {0, L"http://ads.qtvn.example/popup", nullptr},
        {NWMF_FIRST | NWMF_USERALLOWED, L"http://ads.qtvn.example/popup", nullptr},
        {NWMF_USERINITED, L"file:///C:/Windows/win.ini", nullptr},
        {NWMF_USERINITED, L"search-ms:query=x", nullptr},
        {NWMF_USERREQUESTED, L"javascript:alert(1)", nullptr},
        {NWMF_USERINITED, L"http://www.qtvn.example/\" file:///C:/Windows/win.ini", nullptr},
        {NWMF_USERINITED, L"http://www.qtvn.example/a b", nullptr},
        {NWMF_USERINITED, L"", nullptr},
    };
    for (const WindowCase &c : cases) {
        const std::wstring address = c.address;
        SCOPED_TRACE(std::string(address.begin(), address.end()) + " flags " + std::to_string(c.flags));
        // Each case its own click, well after the window before.
        ticks.now += tvdesk::kOutsideOpenGapMs;
        Click();
        openedOutside.clear();
        EXPECT_TRUE(CancelsNewWindow(c.flags, address));
        EXPECT_EQ(openedOutside, c.opened ? std::vector<std::wstring>{c.opened} : std::vector<std::wstring>{});
    }

    // NewWindow2(ppDisp, Cancel), fired where NewWindow3 is not.
    IDispatch *window = nullptr;
    VARIANT windowArgument = EmptyArgument();
    windowArgument.vt = VT_BYREF | VT_DISPATCH;
    windowArgument.ppdispVal = &window;
    VARIANT_BOOL cancel = VARIANT_FALSE;
    openedOutside.clear();
    FireEvent(box, DISPID_NEWWINDOW2, {windowArgument, FlagReference(&cancel)});
    EXPECT_NE(cancel, VARIANT_FALSE);
    EXPECT_TRUE(openedOutside.empty());
}

// Whatever the page's handlers do, its user's clicks are the measure: the
// engine marks every window asked for in a click's handler as the user's.
TEST_F(BrowserEventsTest, APageOpensTheUsersBrowserOncePerClickAndAtMostOnceIn10Seconds)
{
    const std::wstring ad = L"http://ads.qtvn.example/landing";
    auto asks = [&] {
        openedOutside.clear();
        CancelsNewWindow(NWMF_USERINITED, ad);
        return !openedOutside.empty();
    };
    EXPECT_FALSE(asks()) << "no click yet";
    Click();
    EXPECT_TRUE(asks());
    EXPECT_FALSE(asks()) << "a second window from the same click";

    // Clicks within 10 s of the window opened open nothing, and take their click.
    ticks.now += tvdesk::kOutsideOpenGapMs - 1;
    Click();
    EXPECT_FALSE(asks());
    ticks.now += 1;
    EXPECT_FALSE(asks()) << "the click was taken";

    // What is not a click in the page gives the page nothing.
    HWND outside = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(outside, nullptr);
    Watch(WM_LBUTTONDOWN, 0, 0, outside);
    DestroyWindow(outside);
    Watch(WM_MOUSEMOVE);
    Watch(WM_LBUTTONUP);
    Watch(WM_KEYDOWN, 'A', 1);
    Watch(WM_KEYDOWN, VK_RETURN, 1 | (LPARAM{1} << 30));  // a held Enter repeating
    EXPECT_FALSE(asks());

    // Enter and Space click what has the focus; a middle button and a double-click are clicks too.
    const std::pair<UINT, WPARAM> clicks[] = {
        {WM_KEYDOWN, VK_RETURN}, {WM_KEYDOWN, VK_SPACE}, {WM_MBUTTONDOWN, 0}, {WM_LBUTTONDBLCLK, 0}};
    for (const auto &[message, key] : clicks) {
        Watch(message, key, 1);
        ticks.now += tvdesk::kOutsideOpenGapMs;
        EXPECT_TRUE(asks()) << "message " << message << " key " << key;
    }
}

// A redirect raises no BeforeNavigate2: where the page arrived is judged
// once it is there, and a refused one gives way to a blank page, which is no
// load of the page the box was sent to.
TEST_F(BrowserEventsTest, APageARedirectTookToARefusedAddressGivesWayToABlankPage)
{
    const std::wstring shown = L"http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_qtvn1";
    ASSERT_TRUE(tvdesk::NavigateBrowserBox(box, shown));
    ASSERT_TRUE(ArrivesAt(shown));
    NavigationCompletes(box.browser, shown);
    PumpMessages();
    EXPECT_EQ(LocationUrl(), shown) << "a web address stays";
    const auto watch = win32::As<tvdesk::PageWatch>(box.events);
    ASSERT_NE(watch, nullptr);

    for (const wchar_t *refused : {L"file:///C:/Windows/win.ini", L"\\\\server\\share\\player.html", L"ms-settings:privacy",
                                   L"about:srcdoc"}) {
        const std::wstring address = refused;
        SCOPED_TRACE(std::string(address.begin(), address.end()));
        ASSERT_TRUE(tvdesk::NavigateBrowserBox(box, shown));
        ASSERT_TRUE(ArrivesAt(shown));
        // Still waiting for the page's outcome, whatever the control reported so far.
        watch->AwaitPage();
        told.clear();
        NavigationCompletes(box.browser, address);
        EXPECT_TRUE(ArrivesAt(L"about:blank")) << LocationUrl();
        EXPECT_EQ(told, (std::vector<Notification>{Told(tvdesk::kBrowserPageFailed)}));
    }
}

// An exception in the sink's handling would cross into the control: it stays
// in the sink, and the window the page asked for stays refused.
TEST_F(BrowserEventsTest, AFailureInTheSinkStaysInsideItAndTheWindowStaysRefused)
{
    failOpening = true;
    Click();
    bool cancelled = false;
    EXPECT_NO_THROW(cancelled = CancelsNewWindow(NWMF_USERINITED, L"http://www.qtvn.example/"));
    EXPECT_TRUE(cancelled);
}

// FileDownload(ActiveDocument, Cancel): the engine fires it for pages too.
TEST_F(BrowserEventsTest, AFileIsNeverDownloadedButAPageStillLoads)
{
    VARIANT_BOOL cancel = VARIANT_FALSE;
    FireEvent(box, DISPID_FILEDOWNLOAD, {FlagArgument(false), FlagReference(&cancel)});
    EXPECT_NE(cancel, VARIANT_FALSE) << "a file: the engine would offer to save or run it";
    cancel = VARIANT_FALSE;
    FireEvent(box, DISPID_FILEDOWNLOAD, {FlagArgument(true), FlagReference(&cancel)});
    EXPECT_EQ(cancel, VARIANT_FALSE) << "a page shown in the box";
}

TEST_F(BrowserEventsTest, ThePageIsZoomedToTheWindowsScaleAndAgainWithEachPageCompleted)
{
    ZoomRecorder recorder(box.browser);
    ASSERT_TRUE(recorder.active());
    tvdesk::ScaleBrowserBox(box, 144);
    EXPECT_EQ(recorder.zooms, (std::vector<LONG>{150}));
    EXPECT_EQ(recorder.options, (std::vector<DWORD>{OLECMDEXECOPT_DONTPROMPTUSER}));

    EventText url(L"http://live.qtvn.example/");
    IDispatch *frame = box.events;
    FireEvent(box, DISPID_DOCUMENTCOMPLETE, {BrowserArgument(frame), url.Reference()});
    EXPECT_EQ(recorder.zooms.size(), 1u) << "a frame inside the page keeps the page's zoom";
    FireEvent(box, DISPID_DOCUMENTCOMPLETE, {BrowserArgument(box.browser), url.Reference()});
    EXPECT_EQ(recorder.zooms, (std::vector<LONG>{150, 150}));

    // The window moved to a monitor at 200 %, then to one at 125 %.
    tvdesk::ScaleBrowserBox(box, 192);
    tvdesk::ScaleBrowserBox(box, 120);
    FireEvent(box, DISPID_DOCUMENTCOMPLETE, {BrowserArgument(box.browser), url.Reference()});
    EXPECT_EQ(recorder.zooms, (std::vector<LONG>{150, 150, 200, 125, 125}));
}

}  // namespace
