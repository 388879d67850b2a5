/*
 * Checks that UTF-16 text survives the trip through a journal field, unpaired surrogates included,
 * and that malformed bytes are refused on the way back.
 */
#include "journal_text.h"

#include <gtest/gtest.h>

using namespace plugsetup;

namespace {

TEST(JournalText, EveryUtf16TextComesBackExactly)
{
    const std::u16string texts[] = {
        u"",
        u"C:\\Users\\u\\AppData\\Roaming\\QTVN\\tv\\a.dll",
        u"\u64ad\u653e\u5668.ocx",
        u"\U0001F600 pair",
        std::u16string(1, char16_t(0xD800)) + u"lone high",
        u"lone low " + std::u16string(1, char16_t(0xDC00)),
        std::u16string{char16_t(0xDC00), char16_t(0xD800)},
    };
    for (const std::u16string &text : texts) {
        std::u16string back;
        ASSERT_TRUE(Utf16FromField(FieldFromUtf16(text), back));
        EXPECT_EQ(back, text);
    }
}

TEST(JournalText, BytesNotMadeFromUtf16AreRefused)
{
    // The last entry spells D800 DC00, the pair for U+10000, as two three-byte halves. UTF-8 has
    // the single form F0 90 80 80 for that character, so accepting the halves would give one text
    // two spellings.
    const char *fields[] = {
        "\xc0\x80",              // an overlong zero
        "\xe0\x80\xaf",          // an overlong '/'
        "\xf4\x90\x80\x80",      // beyond U+10FFFF
        "\xe6\x92",              // cut short
        "\x80",                  // a lone continuation
        "\xed\xa0\x80\xed\xb0\x80",  // a pair spelled as two halves
    };
    for (const char *field : fields) {
        std::u16string text;
        EXPECT_FALSE(Utf16FromField(field, text)) << field;
    }
}

}  // namespace
