// Every key of the main window, read like an accelerator table: the key and
// its modifiers, when the window looks at it, where it applies, which
// focused control keeps it instead, what a held key does and the command.
// The first row that fits takes the key (window_keys.h runs it). The page in
// the browser box has its own table of what it swallows (page_keys.h); the
// calendar and the shutdown warning handle their own keys.
#include "window_key_table.h"

#include <windows.h>

namespace tvdesk {

namespace {

using Command = WindowKeyCommand;
using Place = KeyPlace;

constexpr KeyStage Before = KeyStage::BeforePage;  // even while the page has the focus
constexpr KeyStage After = KeyStage::AfterPage;    // once the page let the key go
constexpr KeyRepeat Each = KeyRepeat::Each;
constexpr KeyRepeat Once = KeyRepeat::Once;

// Controls that keep the channel keys: edit boxes and the date box keep
// typed digits and Backspace, they and the calendar keep arrows and paging.
constexpr unsigned kTyping = kControlWantsAllKeys | kControlWantsChars;
constexpr unsigned kMoving = kControlWantsAllKeys | kControlWantsArrows;
constexpr unsigned kNone = kControlPlain;

constexpr WindowKey kRows[] = {
    // key                                      looked at  where              kept by  held   command
    {{VK_F11},                                  Before,    Place::Anywhere,   kNone,   Once,  Command::ToggleFullScreen},
    {{VK_RETURN, kAlt},                         Before,    Place::Anywhere,   kNone,   Once,  Command::ToggleFullScreen},
    {{VK_ESCAPE, kNoModifier, kCtrl | kShift},  Before,    Place::FullScreen, kNone,   Each,  Command::LeaveFullScreen},
    {{'F', kCtrl},                              Before,    Place::WithList,   kNone,   Once,  Command::OpenChannelList},
    {{VK_APPS},                                 After,     Place::Anywhere,   kNone,   Each,  Command::OpenExtraMenu},
    {{VK_F10, kShift},                          After,     Place::Anywhere,   kNone,   Each,  Command::OpenExtraMenu},
    {{VK_ESCAPE},                               After,     Place::ToolsPanel, kNone,   Each,  Command::BackToPlayer},
    {{VK_RETURN},                               After,     Place::OnButton,   kNone,   Each,  Command::PressButton},
    {{VK_NEXT},                                 After,     Place::Player,     kMoving, Each,  Command::NextChannel},
    {{VK_DOWN},                                 After,     Place::Player,     kMoving, Each,  Command::NextChannel},
    {{VK_PRIOR},                                After,     Place::Player,     kMoving, Each,  Command::PreviousChannel},
    {{VK_UP},                                   After,     Place::Player,     kMoving, Each,  Command::PreviousChannel},
    {{'0', kNoModifier, kNoModifier, '9'},      After,     Place::Player,     kTyping, Once,  Command::ChannelDigit},
    {{VK_NUMPAD0, kNoModifier, kNoModifier, VK_NUMPAD9},
                                                After,     Place::Player,     kTyping, Once,  Command::ChannelDigit},
    {{VK_BACK},                                 After,     Place::Player,     kTyping, Once,  Command::RecallChannel},
    // + is Shift and the = key on most layouts: the key counts with or without it.
    {{VK_OEM_PLUS, kNoModifier, kShift},        After,     Place::Player,     kTyping, Each,  Command::VolumeUp},
    {{VK_ADD},                                  After,     Place::Player,     kTyping, Each,  Command::VolumeUp},
    {{VK_OEM_MINUS},                            After,     Place::Player,     kTyping, Each,  Command::VolumeDown},
    {{VK_SUBTRACT},                             After,     Place::Player,     kTyping, Each,  Command::VolumeDown},
    {{'M'},                                     After,     Place::Player,     kTyping, Once,  Command::ToggleMute},
};

}  // namespace

const WindowKeyTable kWindowKeys = {kRows, sizeof(kRows) / sizeof(kRows[0])};

}  // namespace tvdesk
