// The box's answers to the control's events: only web addresses load, in
// the page and in its frames; no browser window opens, and a web address the
// user asked to open goes to the default browser; no file is downloaded; the
// page is drawn at the window's zoom, again with each page completed.
#include "browser_box_fixture.h"

#include <exdispid.h>
#include <shobjidl.h>

#include "event_log.h"
#include "zoom_recorder.h"

namespace {

// A box whose new-window addresses go to a list instead of the default browser.
class BrowserEventsTest : public BrowserBoxTest {
protected:
    void PrepareBox() override
    {
        box.openOutside = [this](const std::wstring &address) { openedOutside.push_back(address); };
    }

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

    std::vector<std::wstring> openedOutside;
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
        bool opened;
    };
    const WindowCase cases[] = {
        {NWMF_USERINITED, L"http://www.qtvn.example/schedule", true},
        {NWMF_USERREQUESTED, L"https://www.qtvn.example/", true},
        {NWMF_USERINITED | NWMF_FIRST, L"HTTPS://www.qtvn.example/", true},
        {0, L"http://ads.qtvn.example/popup", false},
        {NWMF_FIRST | NWMF_USERALLOWED, L"http://ads.qtvn.example/popup", false},
        {NWMF_USERINITED, L"file:///C:/Windows/win.ini", false},
        {NWMF_USERINITED, L"search-ms:query=x", false},
        {NWMF_USERREQUESTED, L"javascript:alert(1)", false},
        {NWMF_USERINITED, L"", false},
    };
    for (const WindowCase &c : cases) {
        const std::wstring address = c.address;
        SCOPED_TRACE(std::string(address.begin(), address.end()) + " flags " + std::to_string(c.flags));
        openedOutside.clear();
        EXPECT_TRUE(CancelsNewWindow(c.flags, address));
        EXPECT_EQ(openedOutside, c.opened ? std::vector<std::wstring>{address} : std::vector<std::wstring>{});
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
