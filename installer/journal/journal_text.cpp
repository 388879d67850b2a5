/*
 * Converts UTF-16 text to bytes and back without losing a unit. FieldFromUtf16 joins each
 * surrogate pair into one code point before AppendCodePoint writes it, and Utf16FromField splits
 * it again. The reader accepts just the spelling the writer makes, so a text has one byte form.
 */
#include "journal_text.h"

namespace plugsetup {

namespace {

// Surrogate values are not refused here, which is how a lone one gets its three bytes: 0xD800
// becomes ED A0 80.
void AppendCodePoint(std::string &out, char32_t point)
{
    if (point < 0x80) {
        out += char(point);
    } else if (point < 0x800) {
        out += char(0xC0 | (point >> 6));
        out += char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += char(0xE0 | (point >> 12));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    } else {
        out += char(0xF0 | (point >> 18));
        out += char(0x80 | ((point >> 12) & 0x3F));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    }
}

bool IsHigh(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLow(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::string FieldFromUtf16(const std::u16string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t unit = text[i];
        if (IsHigh(unit) && i + 1 < text.size() && IsLow(text[i + 1])) {
            // For D83D DE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600.
            AppendCodePoint(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else {
            AppendCodePoint(out, unit);
        }
    }
    return out;
}

// On failure the text keeps the units decoded so far and must not be used.
bool Utf16FromField(const std::string &field, std::u16string &text)
{
    text.clear();
    for (size_t i = 0; i < field.size();) {
        unsigned char lead = static_cast<unsigned char>(field[i]);
        // A length of 0 marks a byte that cannot start a form: a continuation byte, or 0xF8 and
        // above.
        size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || i + length > field.size())
            return false;
        char32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        for (size_t k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(field[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            point = (point << 6) | (next & 0x3F);
        }
        // Indexed by length, this refuses forms longer than needed: C1 81 decodes to 0x41, below
        // the 0x80 that two bytes must reach.
        static const char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[length] || point > 0x10FFFF)
            return false;
        if (point >= 0x10000) {
            // The reverse of the joining: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D
            // give D83D and lower ten bits 0x200 give DE00.
            text += char16_t(0xD800 + ((point - 0x10000) >> 10));
            text += char16_t(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            // A surrogate pair spelled as two three-byte forms is not ours:
            // FieldFromUtf16 joins a pair into one four-byte form.
            if (IsLow(char16_t(point)) && !text.empty() && IsHigh(text.back()))
                return false;
            text += char16_t(point);
        }
        i += length;
    }
    return true;
}

}  // namespace plugsetup
