#include "file_name_rules.h"

#include <cstddef>
#include <cstring>

namespace plugsetup {

namespace {

// One character of code page 936 text: a single byte, or a lead byte
// (0x81-0xFE) and its trail byte (0x40-0x7E or 0x80-0xFE) as lead << 8 | trail.
struct NameCharacter {
    unsigned code;
    size_t length; // 0 for a lead byte without a valid trail byte
};

bool IsLeadByte(unsigned char byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

bool IsTrailByte(unsigned char byte)
{
    return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
}

NameCharacter CharacterAt(const char *text)
{
    const unsigned char first = static_cast<unsigned char>(text[0]);
    if (!IsLeadByte(first))
        return {first, 1};
    const unsigned char second = static_cast<unsigned char>(text[1]);
    if (!IsTrailByte(second))
        return {first, 0};
    return {static_cast<unsigned>(first << 8 | second), 2};
}

// A wide name is taken unit by unit: only ASCII units can break a rule.
NameCharacter CharacterAt(const wchar_t *text)
{
    return {static_cast<unsigned>(text[0]), 1};
}

// Double-byte letters whose small form Windows upper-cases to another
// character of the same row, one run per row.
struct CaseRun {
    unsigned char lead;
    unsigned char firstSmall;
    unsigned char lastSmall;
    unsigned char firstCapital;
};

constexpr CaseRun kDoubleByteCases[] = {
    {0xA2, 0xA1, 0xAA, 0xF1}, // small Roman numerals one to ten
    {0xA3, 0xE1, 0xFA, 0xC1}, // full-width Latin letters
    {0xA6, 0xC1, 0xD8, 0xA1}, // Greek
    {0xA7, 0xD1, 0xF1, 0xA1}, // Cyrillic
};

unsigned CapitalOf(unsigned code)
{
    if (code >= 'a' && code <= 'z')
        return code - 'a' + 'A';
    const unsigned lead = code >> 8;
    const unsigned trail = code & 0xFF;
    for (const CaseRun &run : kDoubleByteCases) {
        if (lead == run.lead && trail >= run.firstSmall && trail <= run.lastSmall)
            return lead << 8 | (trail - run.firstSmall + run.firstCapital);
    }
    return code;
}

constexpr const char *kDeviceNames[] = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6",   "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8",   "LPT9",
    "CONIN$", "CONOUT$",
};

unsigned AsciiCapital(unsigned code)
{
    return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
}

template <typename Char>
bool SameAsciiIgnoringCase(const Char *text, size_t length, const char *capitals)
{
    if (strlen(capitals) != length)
        return false;
    for (size_t i = 0; i < length; ++i) {
        if (AsciiCapital(static_cast<unsigned>(text[i])) != static_cast<unsigned char>(capitals[i]))
            return false;
    }
    return true;
}

// Windows opens a device for such a name whatever extension follows it, and
// blanks before the extension do not count. Device names are plain ASCII, and
// '.' is never a trail byte, so the stem can be cut at the first '.' unit.
template <typename Char>
bool NamesDevice(const Char *name)
{
    size_t stem = 0;
    while (name[stem] != 0 && name[stem] != '.')
        ++stem;
    while (stem > 0 && name[stem - 1] == ' ')
        --stem;
    for (const char *device : kDeviceNames) {
        if (SameAsciiIgnoringCase(name, stem, device))
            return true;
    }
    return false;
}

template <typename Char>
NameProblem CheckName(const Char *name)
{
    const bool dots = name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
    if (name[0] == 0 || dots)
        return NameProblem::NotBare;
    unsigned last = 0;
    for (const Char *p = name; *p != 0;) {
        const NameCharacter c = CharacterAt(p);
        if (c.length == 0)
            return NameProblem::BrokenCharacter;
        if (c.code == '\\' || c.code == '/' || c.code == ':')
            return NameProblem::NotBare;
        if (c.code < 0x20 || (c.code < 0x80 && strchr("<>\"|?*", static_cast<int>(c.code)) != nullptr))
            return NameProblem::ForbiddenCharacter;
        last = c.code;
        p += c.length;
    }
    if (last == '.' || last == ' ')
        return NameProblem::TrailingDotOrBlank;
    if (NamesDevice(name))
        return NameProblem::ReservedDevice;
    return NameProblem::None;
}

} // namespace

NameProblem CheckFileName(const char *name)
{
    return CheckName(name);
}

NameProblem CheckWideFileName(const wchar_t *name)
{
    return CheckName(name);
}

int CompareFileNames(const char *a, const char *b)
{
    for (;;) {
        const NameCharacter ca = CharacterAt(a);
        const NameCharacter cb = CharacterAt(b);
        const unsigned capitalA = CapitalOf(ca.code);
        const unsigned capitalB = CapitalOf(cb.code);
        if (capitalA != capitalB)
            return capitalA < capitalB ? -1 : 1;
        if (ca.code == 0)
            return 0;
        // A broken character is compared as its lead byte alone.
        a += ca.length != 0 ? ca.length : 1;
        b += cb.length != 0 ? cb.length : 1;
    }
}

}  // namespace plugsetup
