// Control ids of the main window's elements, named after the layout's
// element names and, for the code, after what they do, and the command ids
// of the pop-up menus. Feature tests find the elements by these ids.
#pragma once

#include <windows.h>

namespace tvdesk {

// The main window's class; one window of it per user session (single_instance.h).
inline constexpr wchar_t kMainWindowClass[] = L"TvdeskMainWindow";
// Its title; " - " and the channel's name follow once a channel is chosen.
inline constexpr wchar_t kMainWindowTitle[] = L"QTVN 网络电视";

enum ElementId : int {
    kLabel1 = 101,          // 标签1
    kCover = 102,           // 封面
    kBrowserBox1 = 103,     // 超文本浏览框1
    kLunarCalendar1 = 104,  // 农历月历1

    kTransparentLabel2 = 110,  // 透明标签2 "频道选择"
    kButton1 = 111,            // 按钮1 .. 按钮15: the channel buttons
    kButton2 = 112,
    kButton3 = 113,
    kButton4 = 114,
    kButton6 = 116,
    kButton7 = 117,
    kButton8 = 118,
    kButton9 = 119,
    kButton10 = 120,
    kButton11 = 121,
    kButton12 = 122,
    kButton13 = 123,
    kButton14 = 124,
    kButton15 = 125,
    kButton17 = 127,  // 按钮17 "↓更多↑"
    kButton18 = 128,  // 按钮18 "〓变形〓"
    kTime = 130,      // time
    kDate = 131,      // 日期

    kTransparentLabel3 = 140,  // 透明标签3 "电脑将于"
    kDateBox1 = 141,           // 日期框1
    kEditBox1 = 142,           // 编辑框1: shutdown hour
    kTransparentLabel4 = 143,  // 透明标签4 "时"
    kEditBox2 = 144,           // 编辑框2: shutdown minute
    kTransparentLabel5 = 145,  // 透明标签5 "分"
    kEditBox3 = 146,           // 编辑框3: shutdown second
    kTransparentLabel6 = 147,  // 透明标签6 "秒·关 机"
    kShutdownStatus = 148,     // 定时状态: whether a moment is armed and when it acts
    kTransparentLabel7 = 150,  // 透明标签7 "七 星 彩 选 号 机"
    kEditBox4 = 151,           // 编辑框4 .. 编辑框10: lottery digits
    kEditBox5 = 152,
    kEditBox6 = 153,
    kEditBox7 = 154,
    kEditBox8 = 155,
    kEditBox9 = 156,
    kEditBox10 = 157,
    kButton31 = 160,  // 按钮31 " 幸    运     开    始 "
    kButton27 = 161,  // 按钮27 "财富软件"
    kButton28 = 162,  // 按钮28 "回到电视"
    kButton30 = 163,  // 按钮30 "农历系统"

    kTimer1 = 170,  // 时钟1
    // Not an element: the wait for the second digit of a channel number.
    kChannelNumberTimer = 171,
    // Not an element: the wait before the mouse pointer hides in full screen.
    kPointerHideTimer = 172,
    // Not an element: the wait before a failed page is loaded again.
    kPageRetryTimer = 180,
    // Not an element: the end of a passing line over the picture (a name, a
    // note, the volume), after which the player area's own line shows again.
    kPassingLineTimer = 181,

    // The same elements by what they do, the names the code uses; the
    // layout table (layout.cpp) keeps the names above as its keys.
    kProgramLabel = kLabel1,          // the program's name over the player
    kPlayer = kBrowserBox1,
    kCalendar = kLunarCalendar1,
    kExtraMenuLabel = kTransparentLabel2,  // opens "附加功能"
    kFirstChannelButton = kButton1,
    kRegionalMenuButton = kButton17,  // opens "地方卫视"
    kToolsButton = kButton18,         // the player gives way to the tools panel
    kShutdownDate = kDateBox1,
    kShutdownHour = kEditBox1,
    kShutdownMinute = kEditBox2,
    kShutdownSecond = kEditBox3,
    kLotteryDigit1 = kEditBox4,
    kLotteryDigit2 = kEditBox5,
    kLotteryDigit3 = kEditBox6,
    kLotteryDigit4 = kEditBox7,
    kLotteryDigit5 = kEditBox8,
    kLotteryDigit6 = kEditBox9,
    kLotteryDigit7 = kEditBox10,
    kLotteryButton = kButton31,       // draws the seven digits
    kCalendarHideButton = kButton27,  // uncovers the lottery picker
    kBackToPlayerButton = kButton28,
    kCalendarShowButton = kButton30,
    kClockTimer = kTimer1,            // the clock, the date panel and the shutdown row, every second
};

// The warning before a timed shutdown: its own top-level window, with the
// countdown text, 取消 (IDCANCEL) and 立即关机.
inline constexpr wchar_t kShutdownWarningClass[] = L"TvdeskShutdownWarning";
enum ShutdownWarningId : int {
    kWarningText = 100,
    kWarningPowerOffNow = 101,
    kWarningCountdownTimer = 1,  // a timer of the warning window
};

// Sent by a second start to the first window, which comes forward.
inline constexpr wchar_t kBringForwardMessage[] = L"TvdeskBringForward";

// Entries of the menu "地方卫视": kRegionalMenuFirst + row of the regional table.
inline constexpr int kRegionalMenuFirst = 2001;
// With a list of the user's, the menu of "↓更多↑" holds its channels by
// group: kListMenuFirst + the channel's place in the list. A menu item's id
// is 16 bits, and a menu of more would take long to open: the menu holds the
// first kMostListMenuChannels.
inline constexpr int kListMenuFirst = 20000;
inline constexpr int kMostListMenuChannels = 5000;

// The window that shows a channel's name over the picture in full screen.
inline constexpr wchar_t kChannelNameClass[] = L"TvdeskChannelName";

// Entries the window adds to its system menu (system command ids: below
// 0xF000, the low four bits clear).
enum SystemMenuId : int {
    kSystemAlwaysOnTop = 0x0110,  // "总在最前"
    kSystemFullScreen = 0x0120,   // "全屏 (F11)"
};

// Entries of the menu "附加功能".
enum ExtraMenuId : int {
    kExtraClose = 3001,     // "关闭"
    kExtraMinimize = 3002,  // "最小化"
    kExtraContact = 3003,   // "联系作者"
    kExtraChannelList = 3004,  // "频道列表…"
    // While a list of the user's is loaded, after a separator:
    kExtraListSeparator = 3010,
    kExtraAllChannels = 3011,  // "全部频道": the channel list window
    kExtraFavourite = 3012,    // "加入收藏" / "取消收藏": the current channel
};

// The channel list window ("全部频道"): a window of its own, owned by the
// main window, with the search field, the rows of the channels it finds, a
// line of what it found, and the rows' menu.
inline constexpr wchar_t kChannelListClass[] = L"TvdeskChannelList";
enum ChannelListId : int {
    kListSearchLabel = 100,  // "搜索(&S)："
    kListSearch = 101,
    kListRows = 102,
    kListStatus = 103,
    kListRowPlay = 110,       // the row menu's "播放"
    kListRowFavourite = 111,  // the row menu's "加入收藏" / "取消收藏"
};

// The main window's own messages, each its own number.
// Posted by a web list's download as it ends: wParam its number.
inline constexpr UINT kListDownloadedMessage = WM_APP + 1;
// Posted by the player at each change of its play's state (wParam: the
// play's serial number).
inline constexpr UINT kPlayerNotifyMessage = WM_APP + 2;

}  // namespace tvdesk
