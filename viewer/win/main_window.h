// The tvdesk main window: its elements, pictures, fonts and pop-up menus,
// owned for the window's lifetime.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "browser_box.h"
#include "channel_keys.h"
#include "channel_list_window.h"
#include "full_screen.h"
#include "gdi_objects.h"
#include "high_contrast.h"
#include "list_download.h"
#include "list_numbers.h"
#include "local_clock.h"
#include "menu_handle.h"
#include "page_retry.h"
#include "player_library.h"
#include "shown_channel.h"
#include "shutdown_check.h"
#include "shutdown_warning.h"
#include "stream_retry.h"

namespace tvdesk {

// Where the window's list came from and how its last load went.
struct ListStatus {
    std::wstring source;            // the path or address; empty: the built-in channels
    std::int64_t refreshedAt = 0;   // seconds since 1970 UTC of the list shown; 0: none
    std::string lastError;          // why the last load failed; empty when it did not
    bool keptCopy = false;          // the list shown is the kept copy of a web list
};

struct MainWindowState {
    // What the window reads the time from and switches the computer off
    // with: the program passes the system's, tests stand-ins.
    LocalClock *clock = nullptr;
    PowerControl *power = nullptr;
    // Whether the system's high-contrast mode is on; null: the system's answer.
    ContrastSetting *contrast = nullptr;
    bool highContrast = false;  // the mode the window draws for
    ShutdownWatch shutdownWatch = {};

    HWND window = nullptr;
    int dpi = 96;        // the display scale the window is laid out for; 96 is 100 %
    BrowserBox browser;  // 超文本浏览框1
    win32::Bitmap background;  // both pictures drawn for `dpi`
    win32::Bitmap cover;
    win32::Brush backgroundBrush;            // the background as a pattern, behind transparent labels
    win32::Brush coverBrush;                 // the cover as a pattern, behind 标签1 while the cover shows
    std::vector<win32::Brush> labelBrushes;  // by layout row; set where a label has its own background
    std::vector<win32::Font> fonts;
    win32::OwnedMenu regionalMenu;  // "地方卫视"
    win32::OwnedMenu extraMenu;     // "附加功能"
    // The user's channel list; without channels the window has its built-in ones.
    ChannelList list;
    ListNumbers listNumbers;                // the list's channels by number
    // The favourites' keys; none: the list's first channels.
    std::optional<std::vector<std::string>> favourites;
    std::vector<std::size_t> buttonChannels;  // the list's channels on the buttons, by place
    ShownChannel channel;                   // the channel chosen last, by any trigger
    ChannelNumberEntry channelNumber;       // digits typed for a channel number
    HWND savedFocus = nullptr;              // the focused control when the window was deactivated
    HWND ringFocus = nullptr;               // the focus when the default rings were last put right
    ShownChannel previousChannel;           // the one before `channel`, for the recall key
    ListStatus listStatus;                  // what the "频道列表…" dialog shows
    ListDownloads downloads;                // web lists being downloaded
    unsigned listDownload = 0;              // the download the window waits for; 0: none
    FetchLimits listLimits;                 // its time-outs (tests pass shorter ones)
    HWND listDialog = nullptr;              // the "频道列表…" dialog while it is open

    PageRetry pageRetry;  // loading a failed page again
    // The clock of the page retries and of the shutdown countdown; null: the
    // system's tick count.
    MillisecondClock *millisecondClock = nullptr;
    FullScreenView fullScreen;
    bool alwaysOnTop = false;  // "总在最前"
    // Writes what the next run resumes (remembered_state.h): the program's
    // window does, a test's only when it asks.
    bool remembers = false;

    // The stream player (player_area.h), loaded when a stream is first chosen.
    LoadedPlayer player;
    bool playerTried = false;    // its load was tried; without a player it is not tried again
    std::wstring playerFolder;   // where tvplayer.dll lies; empty: the program's folder
    std::uint32_t play = 0;      // the serial number of the play under way; 0: none
    StreamRetry streamRetry;     // the stream's addresses and retries
    std::wstring playerLine;     // what the player area says; empty: nothing
    std::wstring failureReason;  // why the channel cannot play, for the retry's countdown
    int volume = 100;            // percent, with `muted` (player_volume.h)
    bool muted = false;
    bool noSoundSaid = false;    // that there is no sound device, once a run

    ShutdownWarning shutdownWarning;
    ChannelListWindow channelList;  // "全部频道", while it is open
    win32::Brush invalidFieldBrush;  // behind a shutdown field that makes no moment
};

// Milliseconds of the window's monotonic clock.
std::uint64_t MillisecondsNow(const MainWindowState &state);

// Registers the window classes the main window needs; the main window's icons
// are the module's own where it has them.
bool RegisterMainWindowClasses(HINSTANCE instance);
// Creates the main window with every element, laid out for the scale of the
// monitor it opens on; `state`, with its clock and power-off set, must
// outlive it. Null without them.
HWND CreateMainWindow(HINSTANCE instance, MainWindowState &state);
// Lays the window's elements, fonts and pictures out again for another
// display scale; the window's own size is the caller's.
void ScaleLayout(MainWindowState &state, int dpi);

}  // namespace tvdesk
