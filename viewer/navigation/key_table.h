// Key tables read like accelerator tables: each row a key with the modifiers
// held, where it applies, and what it does. The look-up is portable; the
// window fills in the key press and the situation from its messages and
// controls, and runs the command the row names.
#pragma once

#include <cstddef>

namespace tvdesk {

// The modifier keys held with a key, as bits.
enum KeyModifier : unsigned {
    kNoModifier = 0,
    kCtrl = 1,
    kAlt = 2,
    kShift = 4,
};

// A key pressed: its virtual-key code, the modifiers held, and whether it is
// an auto-repeat of a key already down.
struct KeyPress {
    unsigned key = 0;
    unsigned modifiers = kNoModifier;
    bool repeat = false;
};

// A key, or a run of keys (the digits), with exactly `modifiers` held; those
// in `ignored` may be held or not.
struct KeyChord {
    unsigned key = 0;
    unsigned modifiers = kNoModifier;
    unsigned ignored = kNoModifier;
    unsigned lastKey = 0;  // the run goes on to this key; 0: `key` alone
};

bool ChordMatches(const KeyChord &chord, const KeyPress &press);

// What the focused control is, and which keys it keeps for itself (as its
// answer to the dialog-code question says), as bits.
enum ControlTrait : unsigned {
    kControlPlain = 0,
    kControlWantsArrows = 1,
    kControlWantsChars = 2,
    kControlWantsAllKeys = 4,
    kControlPushButton = 8,
};

// What the window shows when a key comes.
struct KeySituation {
    bool fullScreen = false;
    bool playerShown = false;  // the player, not the tools panel (full screen shows the player)
    unsigned control = kControlPlain;  // ControlTrait bits of the focused control
    bool listLoaded = false;  // the window offers a list of the user's
};

// Where a key of the window applies.
enum class KeyPlace {
    Anywhere,
    FullScreen,
    ToolsPanel,  // the tools panel shows
    Player,      // the player shows
    OnButton,    // the focus is on a push button
    WithList,    // a list of the user's is loaded (without one the key is not the window's)
};

// When the window looks at a key: before the page in the browser box sees
// it (keys that must work even there), or after the page has let it go.
enum class KeyStage {
    BeforePage,
    AfterPage,
};

// What a held key does with its auto-repeats.
enum class KeyRepeat {
    Each,  // each repeat runs the command again
    Once,  // the first press runs it; its repeats are taken and do nothing
};

enum class WindowKeyCommand {
    ToggleFullScreen,
    LeaveFullScreen,
    OpenExtraMenu,    // "附加功能" at "频道选择"
    BackToPlayer,     // from the tools panel
    PressButton,      // the focused push button
    NextChannel,      // the next channel button, round the two columns
    PreviousChannel,
    ChannelDigit,     // a digit of a channel number
    RecallChannel,    // the channel shown before the current one
    OpenChannelList,  // the window of every channel of the user's list
    VolumeUp,         // the player's volume, a step
    VolumeDown,
    ToggleMute,
};

struct WindowKey {
    KeyChord chord;
    KeyStage stage;
    KeyPlace place;
    unsigned yieldsTo;  // ControlTrait bits: a focused control with any of them keeps the key
    KeyRepeat repeat;
    WindowKeyCommand command;
};

struct WindowKeyTable {
    const WindowKey *rows;
    std::size_t count;
};

// Whether a row for this key at this stage depends on the focused control,
// so that the window asks the control only when it matters.
bool KeyAsksControl(const WindowKeyTable &table, KeyStage stage, const KeyPress &press);
// The first row that takes the key at this stage in this situation, or null.
const WindowKey *FindWindowKey(const WindowKeyTable &table, KeyStage stage, const KeyPress &press,
                               const KeySituation &situation);
// Whether the row's command runs for this press (a row that takes a held
// key once still takes its repeats, doing nothing).
bool KeyRunsCommand(const WindowKey &row, const KeyPress &press);

}  // namespace tvdesk
