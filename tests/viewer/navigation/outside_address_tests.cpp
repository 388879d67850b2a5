// What goes to the user's default browser: a web address written out again
// from its parts, and nothing a command line could read as more than one
// address.
#include "outside_address.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct OutsideCase {
    const wchar_t *address;
    const wchar_t *handedOver;  // null: refused
};

const OutsideCase kCases[] = {
    {L"http://www.qtvn.example/schedule?day=1&&channel=3#now", L"http://www.qtvn.example/schedule?day=1&&channel=3#now"},
    {L"HTTPS://WWW.QTVN.Example:08443/Path", L"https://www.qtvn.example:8443/Path"},
    {L"http://www.qtvn.example", L"http://www.qtvn.example/"},
    {L"http://www.qtvn.example?q=1", L"http://www.qtvn.example/?q=1"},
    {L"http://[2001:DB8::1]:8080/", L"http://[2001:db8::1]:8080/"},
    {L"http://www.qtvn.example/a%20b%2f", L"http://www.qtvn.example/a%20b%2f"},
    // Beyond ASCII: the UTF-8 bytes, escaped (节目, 台, an emoji, a right-to-left mark).
    {L"http://www.qtvn.example/\u8282\u76ee?\u53f0=1", L"http://www.qtvn.example/%E8%8A%82%E7%9B%AE?%E5%8F%B0=1"},
    {L"http://www.qtvn.example/\U0001F600", L"http://www.qtvn.example/%F0%9F%98%80"},
    {L"http://www.qtvn.example/\u202egpj.exe", L"http://www.qtvn.example/%E2%80%AEgpj.exe"},
    {L"http://www.qtvn.example/\u00e9", L"http://www.qtvn.example/%C3%A9"},

    // What would break out of the address on a command line.
    {L"http://www.qtvn.example/a b", nullptr},
    {L"http://www.qtvn.example/\" --new-window file:///C:/Windows/win.ini", nullptr},
    {L"http://www.qtvn.example/'x'", nullptr},
    {L"http://www.qtvn.example/\tx", nullptr},
    {L"http://www.qtvn.example/a\r\nb", nullptr},
    {L"http://www.qtvn.example/\x7f", nullptr},
    {L"http://www.qtvn.example/a\\..\\b", nullptr},
    {L"http://www.qtvn.example/<x>", nullptr},
    {L"http://www.qtvn.example/%", nullptr},
    {L"http://www.qtvn.example/%2", nullptr},
    {L"http://www.qtvn.example/%zz", nullptr},
    {L"http://www.qtvn.example/\xd800x", nullptr},
    {L"http://www.qtvn.example/\xdc00", nullptr},
    // Hosts, ports and user names.
    {L"http://user:secret@www.qtvn.example/", nullptr},
    {L"http://www.qtvn.example@evil.example/", nullptr},
    {L"http:///path", nullptr},
    {L"http://www..example/", nullptr},
    {L"http://.www.qtvn.example/", nullptr},
    {L"http://www.qtvn.example./", nullptr},
    {L"http://www_qtvn.example/", nullptr},
    {L"http://ho st/", nullptr},
    {L"http://www.qtvn.example:/", nullptr},
    {L"http://www.qtvn.example:0/", nullptr},
    {L"http://www.qtvn.example:65536/", nullptr},
    {L"http://www.qtvn.example:123456/", nullptr},
    {L"http://www.qtvn.example:80x/", nullptr},
    {L"http://[]/", nullptr},
    {L"http://[::1/", nullptr},
    {L"http://[::1]x/", nullptr},
    {L"http://[fe80::1%25eth0]/", nullptr},
    // Not the web, or not quite.
    {L"http:www.qtvn.example", nullptr},
    {L"http:\\\\www.qtvn.example\\", nullptr},
    {L"https:/www.qtvn.example/", nullptr},
    {L" http://www.qtvn.example/", nullptr},
    {L"ftp://www.qtvn.example/", nullptr},
    {L"file:///C:/Windows/win.ini", nullptr},
    {L"javascript:x='http://www.qtvn.example/'", nullptr},
    {L"tencent://message/?uin=1", nullptr},
    {L"", nullptr},
};

TEST(OutsideAddressTest, OnlyAWebAddressGoesAndItGoesWrittenOutAgain)
{
    for (const OutsideCase &c : kCases) {
        const std::wstring address = c.address;
        SCOPED_TRACE(testing::PrintToString(address));
        const std::optional<std::wstring> handedOver = tvdesk::OutsideAddress(address);
        if (c.handedOver)
            EXPECT_EQ(handedOver, std::optional<std::wstring>(c.handedOver));
        else
            EXPECT_EQ(handedOver, std::nullopt);
    }
}

TEST(OutsideAddressTest, AnAddressLongerThanTheEngineTakesIsRefusedAlsoOnceEscaped)
{
    const std::wstring stem = L"http://www.qtvn.example/";
    const std::wstring longest = stem + std::wstring(tvdesk::kLongestOutsideAddress - stem.size(), L'a');
    EXPECT_EQ(tvdesk::OutsideAddress(longest), std::optional<std::wstring>(longest));
    EXPECT_EQ(tvdesk::OutsideAddress(longest + L"a"), std::nullopt);
    // 700 characters that grow to nine times as many once escaped.
    EXPECT_EQ(tvdesk::OutsideAddress(stem + std::wstring(700, L'\u8282')), std::nullopt);
    const std::wstring embedded(L"http://www.qtvn.example/\0\" file:///C:/x", 40);
    EXPECT_EQ(tvdesk::OutsideAddress(embedded), std::nullopt) << "a terminator inside is a control character";
}

}  // namespace
