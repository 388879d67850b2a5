// A container's names reach the file calls as their code page 936 text in
// wide form, whatever this process's code page.
#include "carried_names.h"

#include <gtest/gtest.h>

using namespace plugsetup;

namespace {

struct WidenCase {
    const char *name;
    MergeCheck check;
    const wchar_t *wide;
};

TEST(CarriedNames, ConvertedFromCodePage936AndCheckedAgain)
{
    const WidenCase cases[] = {
        {"QTVNPlayer.ocx", MergeCheck::Ok, L"QTVNPlayer.ocx"},
        // Read in code page 1252 this would be "caf", e-acute, a backslash, "notes.txt".
        {"caf\xE9\x5Cnotes.txt", MergeCheck::Ok, L"caf\u9588notes.txt"},
        {"\xB2\xA5\xB7\xC5\xC6\xF7.ocx", MergeCheck::Ok, L"\u64ad\u653e\u5668.ocx"},
        // The full-width backslash stays a character of the name.
        {"x\xA3\xDCy.dll", MergeCheck::Ok, L"x\uff3cy.dll"},
        {"x.dll\x81", MergeCheck::NameBrokenCharacter, L""},
        {"\x81\x7F.dll", MergeCheck::NameBrokenCharacter, L""},
        {"a\\b.dll", MergeCheck::NameNotBare, L""},
        {"com1.dll", MergeCheck::NameReservedDevice, L""},
    };
    for (const WidenCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::wstring wide = L"left over";
        EXPECT_EQ(WidenCarriedName(c.name, wide), c.check);
        EXPECT_EQ(wide, c.wide);
    }
}

}  // namespace
