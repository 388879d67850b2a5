// The OLE container around the WebBrowser control: the control is activated
// in its host, starts without a page, and is sent to exactly the address
// given, with the host window carrying it.
#include "browser_box.h"

#include <gtest/gtest.h>

#include <exdisp.h>
#include <ole2.h>

#include <string>

namespace {

using tvdesk::BrowserBox;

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
        parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 520, 440, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(parent, nullptr);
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
    bool ArrivesAt(const std::wstring &address) const
    {
        const DWORD start = GetTickCount();
        while (LocationUrl() != address) {
            if (GetTickCount() - start > 5000)
                return false;
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            Sleep(10);
        }
        return true;
    }

    HWND parent = nullptr;
    BrowserBox box;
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
