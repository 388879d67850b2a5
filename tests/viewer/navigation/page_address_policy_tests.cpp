// The addresses a page may reach in the browser box and outside it: the web
// only, whatever the letter case, and nothing that merely looks like it.
#include "page_address_policy.h"

#include <gtest/gtest.h>

#include "outside_address.h"

#include <string>

namespace {

using tvdesk::PageFrame;

struct AddressCase {
    const wchar_t *address;
    bool top;      // may load as the page
    bool inner;    // may load in a frame of the page
    bool outside;  // may go to the default browser
};

constexpr AddressCase kCases[] = {
    {L"http://live.qtvn.example/qtvnwebplay/qtvnplayer.html?channel=qtvn_p2p_c3&&width=480", true, true, true},
    {L"https://live.qtvn.example/", true, true, true},
    {L"HTTP://LIVE.QTVN.EXAMPLE/", true, true, true},
    {L"HtTpS://live.qtvn.example/", true, true, true},
    {L"about:blank", true, true, false},
    {L"ABOUT:BLANK", true, true, false},
    {L"about:blankx", false, false, false},
    {L"about:srcdoc", false, true, false},
    {L"ABOUT:SRCDOC", false, true, false},
    {L"about:srcdocx", false, false, false},
    {L"about:<script>location='file:///C:/'</script>", false, false, false},
    {L"about:", false, false, false},
    {L"javascript:void(0)", true, true, false},
    {L"file:///C:/Windows/win.ini", false, false, false},
    {L"FILE://server/share/run.exe", false, false, false},
    {L"\\\\server\\share\\run.exe", false, false, false},
    {L"//server/share", false, false, false},
    {L"C:\\Windows\\System32\\calc.exe", false, false, false},
    {L"c:/Windows/win.ini", false, false, false},
    {L"mk:@MSITStore:C:\\help.chm::/page.htm", false, false, false},
    {L"res://ieframe.dll/navcancl.htm", false, false, false},
    {L"search-ms:query=x&crumb=location:\\\\server\\share", false, false, false},
    {L"ms-settings:privacy", false, false, false},
    {L"ms-msdt:/id PCWDiagnostic", false, false, false},
    {L"tencent://message/?uin=1", false, false, false},
    {L"qtvnplayer-made-up:run", false, false, false},
    {L"vbscript:msgbox(1)", false, false, false},
    {L" http://live.qtvn.example/", false, false, false},
    {L" file:///C:/Windows/win.ini", false, false, false},
    {L"\thttps://live.qtvn.example/", false, false, false},
    {L"http", false, false, false},
    {L"https//live.qtvn.example/", false, false, false},
    {L"htt:p//live.qtvn.example/", false, false, false},
    {L"", false, false, false},
};

TEST(PageAddressPolicyTest, OnlyTheWebLoadsAndOnlyTheWebGoesOutside)
{
    for (const AddressCase &c : kCases) {
        const std::wstring address = c.address;
        SCOPED_TRACE(std::string(address.begin(), address.end()));
        EXPECT_EQ(tvdesk::MayLoadInBox(address, PageFrame::Top), c.top);
        EXPECT_EQ(tvdesk::MayLoadInBox(address, PageFrame::Inner), c.inner);
        EXPECT_EQ(tvdesk::OutsideAddress(address).has_value(), c.outside);
    }
}

TEST(PageAddressPolicyTest, AnAddressIsJudgedByItsOwnLengthNotByATerminator)
{
    const std::wstring embedded(L"about:blank\0file:///C:/x", 24);
    EXPECT_FALSE(tvdesk::MayLoadInBox(embedded, PageFrame::Top));
    EXPECT_FALSE(tvdesk::MayLoadInBox(std::wstring_view(L"http:", 4), PageFrame::Top));
}

}  // namespace
