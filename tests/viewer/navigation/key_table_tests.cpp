// Key tables without a window: which row takes a key press, by its
// modifiers, the stage, where the window is and what the focused control
// keeps; and what a held key does.
#include "key_table.h"

#include <gtest/gtest.h>

namespace {

using namespace tvdesk;

// Virtual-key codes, as the window's messages carry them.
constexpr unsigned kReturn = 0x0D;
constexpr unsigned kEscape = 0x1B;
constexpr unsigned kNext = 0x22;
constexpr unsigned kF11 = 0x7A;
constexpr unsigned kLetterA = 'A';
constexpr unsigned kLetterF = 'F';

constexpr KeyStage Before = KeyStage::BeforePage;
constexpr KeyStage After = KeyStage::AfterPage;

// A small table in the window's manner, its rows in the order they are tried.
constexpr WindowKey kRows[] = {
    {{kF11}, Before, KeyPlace::Anywhere, kControlPlain, KeyRepeat::Once, WindowKeyCommand::ToggleFullScreen},
    {{kReturn, kAlt}, Before, KeyPlace::Anywhere, kControlPlain, KeyRepeat::Once, WindowKeyCommand::ToggleFullScreen},
    {{kEscape, kNoModifier, kCtrl | kShift}, Before, KeyPlace::FullScreen, kControlPlain, KeyRepeat::Each,
     WindowKeyCommand::LeaveFullScreen},
    {{kEscape}, After, KeyPlace::ToolsPanel, kControlPlain, KeyRepeat::Each, WindowKeyCommand::BackToPlayer},
    {{kReturn}, After, KeyPlace::OnButton, kControlPlain, KeyRepeat::Each, WindowKeyCommand::PressButton},
    {{kNext}, After, KeyPlace::Player, kControlWantsAllKeys | kControlWantsArrows, KeyRepeat::Each,
     WindowKeyCommand::NextChannel},
    {{'0', kNoModifier, kNoModifier, '9'}, After, KeyPlace::Player, kControlWantsAllKeys | kControlWantsChars,
     KeyRepeat::Once, WindowKeyCommand::ChannelDigit},
    {{kLetterF, kCtrl}, Before, KeyPlace::WithList, kControlPlain, KeyRepeat::Once, WindowKeyCommand::OpenChannelList},
};
constexpr WindowKeyTable kTable = {kRows, sizeof(kRows) / sizeof(kRows[0])};

constexpr KeySituation kOnPlayer = {false, true, kControlPlain};
constexpr KeySituation kOnTools = {false, false, kControlPlain};
constexpr KeySituation kFullScreen = {true, true, kControlPlain};

TEST(KeyTable, AChordFitsItsModifiersExactlyButForTheIgnoredOnes)
{
    const struct {
        const char *what;
        KeyChord chord;
        KeyPress press;
        bool fits;
    } kCases[] = {
        {"bare key", {kF11}, {kF11, kNoModifier, false}, true},
        {"bare key with Shift", {kF11}, {kF11, kShift, false}, false},
        {"other key", {kF11}, {kEscape, kNoModifier, false}, false},
        {"Alt chord", {kReturn, kAlt}, {kReturn, kAlt, false}, true},
        {"Alt chord without Alt", {kReturn, kAlt}, {kReturn, kNoModifier, false}, false},
        {"Alt chord with Ctrl too", {kReturn, kAlt}, {kReturn, kAlt | kCtrl, false}, false},
        {"ignored Shift held", {kLetterA, kCtrl, kShift}, {kLetterA, kCtrl | kShift, false}, true},
        {"ignored Shift not held", {kLetterA, kCtrl, kShift}, {kLetterA, kCtrl, false}, true},
        {"ignored Shift, Ctrl missing", {kLetterA, kCtrl, kShift}, {kLetterA, kShift, false}, false},
        {"ignored Ctrl and Shift, Alt held", {kEscape, kNoModifier, kCtrl | kShift}, {kEscape, kAlt, false}, false},
        {"run: its first", {'0', kNoModifier, kNoModifier, '9'}, {'0', kNoModifier, false}, true},
        {"run: its last", {'0', kNoModifier, kNoModifier, '9'}, {'9', kNoModifier, false}, true},
        {"run: past its end", {'0', kNoModifier, kNoModifier, '9'}, {'9' + 1, kNoModifier, false}, false},
        {"run: before its start", {'0', kNoModifier, kNoModifier, '9'}, {'0' - 1, kNoModifier, false}, false},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(ChordMatches(c.chord, c.press), c.fits) << c.what;
}

TEST(KeyTable, TheFirstRowThatFitsTheStageThePlaceAndTheControlTakesTheKey)
{
    const WindowKey *none = nullptr;
    const struct {
        const char *what;
        KeyStage stage;
        KeyPress press;
        KeySituation situation;
        const WindowKey *row;
    } kCases[] = {
        {"F11 anywhere", Before, {kF11}, kOnTools, &kRows[0]},
        {"F11 after the page: already looked at", After, {kF11}, kOnPlayer, none},
        {"Alt+Enter", Before, {kReturn, kAlt}, kOnPlayer, &kRows[1]},
        {"Esc in full screen", Before, {kEscape}, kFullScreen, &kRows[2]},
        {"Shift+Esc in full screen", Before, {kEscape, kShift}, kFullScreen, &kRows[2]},
        {"Esc on the player", Before, {kEscape}, kOnPlayer, none},
        {"Esc on the player, later", After, {kEscape}, kOnPlayer, none},
        {"Esc on the tools panel", After, {kEscape}, kOnTools, &kRows[3]},
        {"Shift+Esc on the tools panel", After, {kEscape, kShift}, kOnTools, none},
        {"Enter on a button", After, {kReturn}, {false, true, kControlPushButton}, &kRows[4]},
        {"Enter elsewhere", After, {kReturn}, kOnPlayer, none},
        {"PgDn on the player", After, {kNext}, kOnPlayer, &kRows[5]},
        {"PgDn in full screen", After, {kNext}, kFullScreen, &kRows[5]},
        {"PgDn on the tools panel", After, {kNext}, kOnTools, none},
        {"PgDn in a control that keeps arrows", After, {kNext}, {false, true, kControlWantsArrows}, none},
        {"PgDn in a control that keeps every key", After, {kNext}, {false, true, kControlWantsAllKeys}, none},
        {"PgDn in a control that keeps only typing", After, {kNext}, {false, true, kControlWantsChars}, &kRows[5]},
        {"digit on the player", After, {'7'}, kOnPlayer, &kRows[6]},
        {"digit in a control that keeps typing", After, {'7'}, {false, true, kControlWantsChars}, none},
        {"digit in a control that keeps only arrows", After, {'7'}, {false, true, kControlWantsArrows}, &kRows[6]},
        {"Ctrl+digit", After, {'7', kCtrl}, kOnPlayer, none},
        {"a key of no row", After, {kLetterA}, kOnPlayer, none},
        {"Ctrl+F with a list", Before, {kLetterF, kCtrl}, {false, true, kControlPlain, true}, &kRows[7]},
        {"Ctrl+F with a list, on the tools panel", Before, {kLetterF, kCtrl}, {false, false, kControlWantsChars, true},
         &kRows[7]},
        {"Ctrl+F without a list", Before, {kLetterF, kCtrl}, kOnPlayer, none},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(FindWindowKey(kTable, c.stage, c.press, c.situation), c.row) << c.what;
}

TEST(KeyTable, OnlyKeysAControlMayKeepAskAboutTheControl)
{
    const struct {
        const char *what;
        KeyStage stage;
        KeyPress press;
        bool asks;
    } kCases[] = {
        {"F11", Before, {kF11}, false},
        {"Esc", Before, {kEscape}, false},
        {"Esc later", After, {kEscape}, false},
        {"Enter: on a button or not", After, {kReturn}, true},
        {"Alt+Enter", Before, {kReturn, kAlt}, false},
        {"PgDn", After, {kNext}, true},
        {"PgDn before the page", Before, {kNext}, false},
        {"digit", After, {'3'}, true},
        {"a key of no row", After, {kLetterA}, false},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(KeyAsksControl(kTable, c.stage, c.press), c.asks) << c.what;
}

TEST(KeyTable, AHeldKeyRunsItsCommandOnceOrOnEachRepeatAsItsRowSays)
{
    const WindowKey &toggle = kRows[0];  // once
    const WindowKey &step = kRows[5];    // each
    EXPECT_TRUE(KeyRunsCommand(toggle, {kF11, kNoModifier, false}));
    EXPECT_FALSE(KeyRunsCommand(toggle, {kF11, kNoModifier, true}));
    EXPECT_TRUE(KeyRunsCommand(step, {kNext, kNoModifier, false}));
    EXPECT_TRUE(KeyRunsCommand(step, {kNext, kNoModifier, true}));
}

}  // namespace
