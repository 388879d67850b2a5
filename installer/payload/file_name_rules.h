// Carried file names as Windows sees them: text in code page 936 (GBK), where
// a lead byte 0x81-0xFE and its trail byte make one character, so a trail
// byte 0x5C is part of a character and never a backslash.
#pragma once

namespace plugsetup {

// What is wrong with a name that is joined to a folder unchanged.
enum class NameProblem {
    None,
    NotBare,             // empty, "." or "..", or holds \ / or :
    ForbiddenCharacter,  // a control character (1-31) or one of < > " | ? *
    TrailingDotOrBlank,  // Windows would drop it: "x.dll." opens "x.dll"
    ReservedDevice,      // CON, PRN, AUX, NUL, COM1-9, LPT1-9, CONIN$, CONOUT$
    BrokenCharacter,     // a lead byte without a valid trail byte
};

NameProblem CheckFileName(const char *name);
// The same rules for a name already converted to wide text, where each unit
// is one character (a broken character cannot occur).
NameProblem CheckWideFileName(const wchar_t *name);

// Orders names as Windows compares them: letters without regard to case,
// the double-byte letters of code page 936 (full-width Latin, Greek,
// Cyrillic, Roman numerals) included. 0 when both name the same file.
int CompareFileNames(const char *a, const char *b);

}  // namespace plugsetup
