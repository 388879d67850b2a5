/*
 * Checks the rules for file names: which are refused and for what reason, and which two count as
 * the same name. Names come as bytes in code page 936 or as wide text, and both forms are judged
 * with the same NameProblem values. Each test walks a table in which accepted names sit beside
 * near misses, to mark the edge of a rule.
 */
#include <string>

#include <gtest/gtest.h>

#include "file_name_rules.h"

using namespace plugsetup;

namespace {

struct NameCase {
    const char *name;
    NameProblem problem;
};

TEST(CheckFileNameTest, RefusesWhatWindowsForbidsRewritesOrOpensAsADevice)
{
    // A name that breaks two rules gets one answer: '..' ends in a dot yet is NotBare. A device is
    // known by the part before the first dot, ignoring case and trailing blanks, so 'NUL .dll' is
    // NUL but 'a.con' is no device. In code page 936 lead bytes run from 81 to FE and trail bytes
    // from 40 to FE without 7F. So 5C after 81 is half a character, while 5C after the finished
    // pair B1 ED is a separator; 81 before '/' (2F) is broken; 80 and FF stand alone.
    const NameCase cases[] = {
        {"QTVNPlayer.ocx", NameProblem::None},
        {"..a b.dll", NameProblem::None},
        {"", NameProblem::NotBare},
        {".", NameProblem::NotBare},
        {"..", NameProblem::NotBare},
        {"..\\x.dll", NameProblem::NotBare},
        {"a/b", NameProblem::NotBare},
        {"c:x", NameProblem::NotBare},
        {"x.dll:stream", NameProblem::NotBare},
        {"\x01.dll", NameProblem::ForbiddenCharacter},
        {"a\tb.dll", NameProblem::ForbiddenCharacter},
        {"a\x1f", NameProblem::ForbiddenCharacter},
        {"a\x1b[2Jb.dll", NameProblem::ForbiddenCharacter},
        {"a<b", NameProblem::ForbiddenCharacter},
        {"a>b", NameProblem::ForbiddenCharacter},
        {"a\"b", NameProblem::ForbiddenCharacter},
        {"a|b", NameProblem::ForbiddenCharacter},
        {"a?b", NameProblem::ForbiddenCharacter},
        {"*.dll", NameProblem::ForbiddenCharacter},
        {"a\x7f.dll", NameProblem::None},
        {"x.dll.", NameProblem::TrailingDotOrBlank},
        {"x.dll ", NameProblem::TrailingDotOrBlank},
        {"x...", NameProblem::TrailingDotOrBlank},
        {"CON", NameProblem::ReservedDevice},
        {"con", NameProblem::ReservedDevice},
        {"Prn.txt", NameProblem::ReservedDevice},
        {"aux.tar.gz", NameProblem::ReservedDevice},
        {"NUL .dll", NameProblem::ReservedDevice},
        {"com1.dll", NameProblem::ReservedDevice},
        {"COM9", NameProblem::ReservedDevice},
        {"lPt1.ocx", NameProblem::ReservedDevice},
        {"LPT9.dll", NameProblem::ReservedDevice},
        {"conin$", NameProblem::ReservedDevice},
        {"CONOUT$.txt", NameProblem::ReservedDevice},
        {"COM0.dll", NameProblem::None},
        {"COM10", NameProblem::None},
        {"LPT", NameProblem::None},
        {"CONSOLE.dll", NameProblem::None},
        {"nul_.dll", NameProblem::None},
        {"a.con", NameProblem::None},
        {" con.dll", NameProblem::None},
        // Code page 936: a trail byte is part of its character.
        {"\xB1\xED.dll", NameProblem::None},
        {"\x81\x5C.dll", NameProblem::None},
        {"\x81\x7C.dll", NameProblem::None},
        {"\xB1\xED\\x.dll", NameProblem::NotBare},
        {"\x81\x5C\\x.dll", NameProblem::NotBare},
        {"x.dll\x81", NameProblem::BrokenCharacter},
        {"\x81/x.dll", NameProblem::BrokenCharacter},
        {"\x81\x7F.dll", NameProblem::BrokenCharacter},
        {"\x81\xFF.dll", NameProblem::BrokenCharacter},
        {"\x80\xFF.dll", NameProblem::None},
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckFileName(c.name), c.problem);
    }
}

struct WideNameCase {
    const wchar_t *name;
    NameProblem problem;
};

// The installer checks each name again once it is wide text, the form the
// file calls take.
TEST(CheckWideFileNameTest, TheSameRulesHoldForWideText)
{
    // Wide text has no lead and trail bytes, so no row expects BrokenCharacter, and the backslash
    // after U+8AA0 is a separator. The full-width C in the last row keeps that name from being the
    // device CON.
    const WideNameCase cases[] = {
        {L"QTVNPlayer.ocx", NameProblem::None},
        {L"caf\u9588notes.txt", NameProblem::None},
        {L"\u64ad\u653e\u5668.ocx", NameProblem::None},
        // Look-alikes of separators are characters of their own in wide text.
        {L"x\uff3c..\uff3cy.dll", NameProblem::None},
        {L"x\u2216y\uff0fz\uff1a.dll", NameProblem::None},
        {L"", NameProblem::NotBare},
        {L".", NameProblem::NotBare},
        {L"..", NameProblem::NotBare},
        {L"..\\x.dll", NameProblem::NotBare},
        {L"a/b", NameProblem::NotBare},
        {L"c:x", NameProblem::NotBare},
        {L"\u8aa0\\x.dll", NameProblem::NotBare},
        {L"a\x1b[2Jb.dll", NameProblem::ForbiddenCharacter},
        {L"a?b", NameProblem::ForbiddenCharacter},
        {L"x.dll.", NameProblem::TrailingDotOrBlank},
        {L"x.dll ", NameProblem::TrailingDotOrBlank},
        {L"Nul .dll", NameProblem::ReservedDevice},
        {L"conout$.txt", NameProblem::ReservedDevice},
        {L"\uff23ON.dll", NameProblem::None},
    };
    for (const WideNameCase &c : cases) {
        // The trace message is narrow text, so the wide name is first turned into a printable
        // form.
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        EXPECT_EQ(CheckWideFileName(c.name), c.problem);
    }
}

struct Comparison {
    const char *a;
    const char *b;
    bool same;
};

TEST(CompareFileNamesTest, ComparesAsWindowsDoes)
{
    // Case is folded per character, not per byte. Full-width and Greek letters lie 0x20 apart (A3
    // C1 and A3 E1), Cyrillic ones 0x30 (A7 A1 and A7 D1), Roman numerals 0x50 (A2 F1 and A2 A1).
    // B1 ED and B1 CD also differ by 0x20 but are separate characters. The last row ends in a lead
    // byte with no trail byte, and must still equal itself.
    const Comparison cases[] = {
        {"QTVNPlayer.ocx", "qtvnplayer.OCX", true},
        {"a.dll", "a.dll", true},
        {"a.dll", "b.dll", false},
        {"a.dll", "a.dl", false},
        {"\xA3\xC1.dll", "\xA3\xE1.dll", true},         // full-width A and a
        {"\xA3\xDA", "\xA3\xFA", true},                 // full-width Z and z
        {"\xA6\xA1", "\xA6\xC1", true},                 // Greek Alpha and alpha
        {"\xA6\xB8", "\xA6\xD8", true},                 // Greek Omega and omega
        {"\xA7\xA1", "\xA7\xD1", true},                 // Cyrillic A and a
        {"\xA7\xA7", "\xA7\xD7", true},                 // Cyrillic Io and io
        {"\xA7\xC1", "\xA7\xF1", true},                 // Cyrillic Ya and ya
        {"\xA2\xF1", "\xA2\xA1", true},                 // Roman numerals one
        {"\xA2\xFA", "\xA2\xAA", true},                 // Roman numerals ten
        {"\xA2\xFB", "\xA2\xAB", false},                // eleven has no small form
        {"\xA3\xC1", "A", false},                       // full-width is not ASCII
        {"\xA8\xA1", "a", false},                       // pinyin a with macron
        {"\x81\x41", "\x81\x61", false},                // trail bytes are not letters
        {"\xB1\xED", "\xB1\xCD", false},
        {"x\x81", "x\x81", true},
    };
    for (const Comparison &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(CompareFileNames(c.a, c.b) == 0, c.same);
        // Swapping the names must negate the result exactly, so two different names cannot each
        // come before the other; for equal names both results are 0.
        EXPECT_EQ(CompareFileNames(c.a, c.b), -CompareFileNames(c.b, c.a));
    }
}

} // namespace
