// The text conversions: UTF-8 and UTF-16 both ways, strictly (a text with a
// fault gives nothing), and the code-page and log forms, which never refuse
// a text and keep what surrounds a character they cannot convert.
#include "wide_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Utf8Case {
    const char *name;
    std::string utf8;
    std::wstring wide;  // empty where the UTF-8 text is refused
};

TEST(Utf8ToWide, ConvertsValidTextAndRefusesAnyFault)
{
    const Utf8Case cases[] = {
        {"ascii", "CCTV-1", L"CCTV-1"},
        {"chinese", "\xE5\xB9\xB4", L"\x5E74"},
        {"beyond the basic plane", "\xF0\x9F\x93\xBA", L"\xD83D\xDCFA"},
        {"an inner null is kept", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
        {"empty", "", L""},
        {"a lone continuation byte", "a\x80", L""},
        {"an overlong slash", "\xC0\xAF", L""},
        {"a cut-short sequence", "\xE5\xB9", L""},
        {"an encoded surrogate", "\xED\xA0\x80", L""},
        {"a byte no UTF-8 has", "a\xFF" "b", L""},
    };
    for (const Utf8Case &c : cases)
        EXPECT_EQ(win32::Utf8ToWide(c.utf8), c.wide) << c.name;
}

struct WideCase {
    const char *name;
    std::wstring wide;
    std::string strict;   // WideToUtf8: empty where refused
    std::string logged;   // Utf8From: faults become U+FFFD
};

TEST(WideToUtf8, IsStrictWhereTheLogFormReplaces)
{
    const std::string replacement = "\xEF\xBF\xBD";
    const WideCase cases[] = {
        {"chinese", L"\x5E74", "\xE5\xB9\xB4", "\xE5\xB9\xB4"},
        {"a surrogate pair", L"\xD83D\xDCFA", "\xF0\x9F\x93\xBA", "\xF0\x9F\x93\xBA"},
        {"empty", L"", "", ""},
        {"a lone high surrogate", L"a\xD800" L"b", "", "a" + replacement + "b"},
        {"a lone low surrogate", L"\xDC00", "", replacement},
        {"a pair the wrong way round", L"\xDCFA\xD83D", "", replacement + replacement},
    };
    for (const WideCase &c : cases) {
        EXPECT_EQ(win32::WideToUtf8(c.wide), c.strict) << c.name;
        EXPECT_EQ(win32::Utf8From(c.wide), c.logged) << c.name;
    }
}

struct CodePageCase {
    const char *name;
    UINT codePage;
    const char *text;
    std::wstring wide;
};

TEST(WideFrom, ConvertsEveryCharacterOfTheCodePage)
{
    const CodePageCase cases[] = {
        {"936 text", 936, "\xC4\xEA\xB7\xDD", L"\x5E74\x4EFD"},
        {"936's euro sign", 936, "\x80", L"\x20AC"},
        {"1252", 1252, "caf\xE9", L"caf\xE9"},
        {"UTF-8 with a fault", CP_UTF8, "a\x80" "b", L"a\xFFFD" L"b"},
        {"empty", 936, "", L""},
    };
    for (const CodePageCase &c : cases)
        EXPECT_EQ(win32::WideFrom(c.text, c.codePage), c.wide) << c.name;
}

TEST(WideFrom, KeepsTheTextAroundAByteTheCodePageLacks)
{
    // 0xFF begins nothing in 936; which stand-in the system gives for it is
    // the system's table, not ours.
    const std::wstring wide = win32::WideFrom("a\xFF" "b", 936);
    ASSERT_EQ(wide.size(), 3u);
    EXPECT_EQ(wide[0], L'a');
    EXPECT_NE(wide[1], L'\0');
    EXPECT_EQ(wide[2], L'b');
}

}  // namespace
