#include "guide_names.h"

namespace tvdesk {

namespace {

bool IsLeftOut(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '-';
}

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The ASCII character a full-width form stands for at text[i] (three bytes),
// or 0.
char FullWidthAscii(std::string_view text, std::size_t i)
{
    if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xEF)
        return 0;
    const unsigned char second = static_cast<unsigned char>(text[i + 1]);
    const unsigned char third = static_cast<unsigned char>(text[i + 2]);
    // U+FF01..U+FF3F are EF BC 81..BF, U+FF40..U+FF5E are EF BD 80..9E.
    if (second == 0xBC && third >= 0x81 && third <= 0xBF)
        return static_cast<char>(0x21 + (third - 0x81));
    if (second == 0xBD && third >= 0x80 && third <= 0x9E)
        return static_cast<char>(0x60 + (third - 0x80));
    return 0;
}

// The length of a wide space or hyphen at text[i], or 0.
std::size_t WideSpaceOrHyphen(std::string_view text, std::size_t i)
{
    constexpr std::string_view kLeftOut[] = {"\xC2\xA0", "\xE3\x80\x80", "\xE2\x80\x90", "\xE2\x80\x91"};
    for (std::string_view form : kLeftOut) {
        if (text.substr(i, form.size()) == form)
            return form.size();
    }
    return 0;
}

}  // namespace

std::string NameMatchKey(std::string_view name)
{
    std::string key;
    key.reserve(name.size());
    std::size_t i = 0;
    while (i < name.size()) {
        if (const std::size_t skipped = WideSpaceOrHyphen(name, i)) {
            i += skipped;
            continue;
        }
        char c = FullWidthAscii(name, i);
        if (c != 0)
            i += 3;
        else
            c = name[i++];
        if (!IsLeftOut(c))
            key += Lower(c);
    }
    return key;
}

}  // namespace tvdesk
