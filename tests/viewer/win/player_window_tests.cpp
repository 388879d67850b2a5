// The player area with a list's streams and pages, in this process, with the
// test's stand-in for tvplayer.dll (fake_player.h): where the player's window
// goes, what the area says and tells screen readers, a failure's next
// address and retries, the volume, and a tvdesk without the player.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accessible_reader.h"
#include "element_ids.h"
#include "engine_settings.h"
#include "fake_player.h"
#include "full_screen.h"
#include "list_source.h"
#include "main_window_fixture.h"
#include "message_routing.h"
#include "player_line.h"
#include "player_volume.h"
#include "setting_guard.h"
#include "test_files.h"
#include "tvplayer_api.h"
#include "viewer_settings.h"
#include "window_channels.h"
#include "window_text.h"

namespace {

using namespace tvdesk;
using main_window_fixture::PumpMessages;

// Channel 1: a stream of three addresses, the first with the list's user
// agent and referrer; channel 2: a page; channel 3: a stream of one address.
constexpr char kList[] =
    "#EXTM3U\n"
    "#EXTINF:-1,直播一\n#EXTVLCOPT:http-user-agent=TestAgent/1.0\n#EXTVLCOPT:http-referrer=http://ref.example/\n"
    "http://a.example/live.m3u8\n"
    "#EXTINF:-1,直播一\nhttp://b.example/live.ts\n"
    "#EXTINF:-1,直播一\nhttp://c.example/live.flv\n"
    "#EXTINF:-1,网页二\nhttp://pages.example/2\n"
    "#EXTINF:-1,直播三\nhttp://d.example/only.m3u8\n";

// The folder of this test program, where the build puts the stand-ins' folders.
std::wstring ProgramFolder()
{
    const std::wstring path = ProgramPath();
    return path.substr(0, path.find_last_of(L"\\/"));
}

class PlayerWindow : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        state.playerFolder = ProgramFolder() + L"\\fake-player";
        const std::string path = folder / "channels.m3u";
        std::ofstream(path, std::ios::binary) << kList;
        LoadListSource(state, Widen(path, CP_UTF8));
        PumpMessages();
        ASSERT_EQ(state.list.channels.size(), 3u);
    }

    void Choose(std::size_t channel) { SendMessageW(window, WM_COMMAND, kListMenuFirst + static_cast<int>(channel), 0); }
    // The stand-in as tvdesk loaded it; null before.
    HMODULE Fake() const { return GetModuleHandleW(L"tvplayer.dll"); }
    const FakePlayerRecord &Record() const
    {
        const auto record = reinterpret_cast<FakePlayerRecordFn>(
            reinterpret_cast<void *>(GetProcAddress(Fake(), FAKE_PLAYER_RECORD)));
        return *record();
    }
    // The play reaches `playerState` as the player would tell it.
    void Report(int playerState, int failure = TVPLAYER_NO_FAILURE, int httpStatus = 0, int noSound = 0)
    {
        const auto report = reinterpret_cast<FakePlayerReportFn>(
            reinterpret_cast<void *>(GetProcAddress(Fake(), FAKE_PLAYER_REPORT)));
        report(playerState, failure, httpStatus, noSound);
        PumpMessages();
    }
    void RetryTimer() { SendMessageW(window, WM_TIMER, kPageRetryTimer, 0); }
    // The passing line (a note, the volume) has had its time.
    void PassingLineEnds() { SendMessageW(window, WM_TIMER, kPassingLineTimer, 0); }

    // The line over the picture, or empty when none shows.
    std::wstring Line() const
    {
        HWND line = state.fullScreen.nameWindow;
        return line && IsWindowVisible(line) ? win32::ReadWindowText(line) : std::wstring();
    }
    // The player area's description, as a screen reader reads it.
    std::wstring Description() const
    {
        return accessible_reader::Description(accessible_reader::ClientObject(Element(kPlayer)).get());
    }
    // The player's window lies over the whole browser box.
    void ExpectPlayerFillsTheBox() const
    {
        HWND player = Record().window;
        ASSERT_TRUE(IsWindowVisible(player));
        EXPECT_EQ(GetParent(player), Element(kPlayer));
        RECT box = {}, picture = {};
        GetWindowRect(Element(kPlayer), &box);
        GetWindowRect(player, &picture);
        EXPECT_TRUE(EqualRect(&box, &picture)) << picture.right - picture.left << "x" << picture.bottom - picture.top;
        EXPECT_GT(picture.right - picture.left, 0);
    }
    bool Pumped(const std::function<bool()> &condition) const
    {
        for (int i = 0; i < 500 && !condition(); ++i) {
            PumpMessages();
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        }
        return condition();
    }
    bool Key(WPARAM key)
    {
        MSG message = {};
        message.hwnd = Element(kFirstChannelButton);
        message.message = WM_KEYDOWN;
        message.wParam = key;
        message.lParam = 1;
        message.time = GetTickCount();
        return RouteMainWindowMessage(state, message);
    }

    ScratchFolder folder{"player-window"};
    SettingGuard volumeGuard{kVolumeSetting};
    SettingGuard mutedGuard{kMutedSetting};
    accessible_reader::ComApartment apartment;
};

TEST_F(PlayerWindow, AStreamTakesTheBoxsPlaceAtEveryScaleAndAPageStopsAndHidesIt)
{
    EXPECT_EQ(Fake(), nullptr) << "not loaded before a stream";
    Choose(0);
    ASSERT_NE(Fake(), nullptr);
    ASSERT_EQ(Record().plays, 1);
    EXPECT_STREQ(Record().address, L"http://a.example/live.m3u8");
    EXPECT_STREQ(Record().userAgent, "TestAgent/1.0");
    EXPECT_STREQ(Record().referrer, "http://ref.example/");
    EXPECT_EQ(Record().volume, 100);
    EXPECT_EQ(win32::ReadWindowText(Element(kPlayer)), L"about:blank") << "the box stays blank beneath";
    ExpectPlayerFillsTheBox();

    ScaleLayout(state, 144);
    ExpectPlayerFillsTheBox();
    EnterFullScreen(state);
    ExpectPlayerFillsTheBox();
    LeaveFullScreen(state);
    ScaleLayout(state, 96);
    ExpectPlayerFillsTheBox();

    Choose(1);
    EXPECT_EQ(Record().stops, 1);
    EXPECT_FALSE(IsWindowVisible(Record().window));
    EXPECT_TRUE(Pumped([&] { return win32::ReadWindowText(Element(kPlayer)) == L"http://pages.example/2"; }));
    ASSERT_TRUE(Pumped([&] { return state.pageRetry.waiting; })) << "the page fails here: no network";
    const std::wstring pageLine = Line();
    Report(TVPLAYER_PLAYING);
    EXPECT_EQ(Line(), pageLine) << "the stopped play says nothing";

    Choose(2);
    EXPECT_EQ(Record().creates, 1) << "one player for the run";
    EXPECT_EQ(Record().hadUserAgent, 0);
    EXPECT_EQ(Record().hadReferrer, 0);
    ExpectPlayerFillsTheBox();
}

TEST_F(PlayerWindow, TheAreaSaysWhatThePlayDoesAndWhyItCannotPlay)
{
    Choose(2);
    struct Case {
        int state;
        int failure;
        int httpStatus;
        const wchar_t *line;
    };
    const Case cases[] = {
        {TVPLAYER_CONNECTING, 0, 0, L"正在连接…"},
        {TVPLAYER_BUFFERING, 0, 0, L"正在缓冲…"},
        {TVPLAYER_PLAYING, 0, 0, L""},
        {TVPLAYER_FAILED, TVPLAYER_NO_SUCH_HOST, 0, L"无法播放：找不到服务器，5 秒后重试"},
        {TVPLAYER_FAILED, TVPLAYER_REFUSED, 0, L"无法播放：服务器拒绝连接，5 秒后重试"},
        {TVPLAYER_FAILED, TVPLAYER_NOT_FOUND, 0, L"无法播放：服务器上没有这个节目 (404)，5 秒后重试"},
        {TVPLAYER_FAILED, TVPLAYER_HTTP_ERROR, 503, L"无法播放：服务器出错 (HTTP 503)，5 秒后重试"},
        {TVPLAYER_FAILED, TVPLAYER_TIMED_OUT, 0, L"无法播放：连接服务器超时，5 秒后重试"},
        {TVPLAYER_FAILED, TVPLAYER_STALLED, 0, L"无法播放：直播流中断，服务器不再发送数据，5 秒后重试"},
        {TVPLAYER_FAILED, TVPLAYER_UNSUPPORTED, 0, L"无法播放：不支持这种格式，5 秒后重试"},
        {TVPLAYER_FAILED, TVPLAYER_DAMAGED, 0, L"无法播放：直播流的数据已损坏，5 秒后重试"},
        {TVPLAYER_FAILED, TVPLAYER_ENDED, 0, L"无法播放：直播已结束，5 秒后重试"},
        {TVPLAYER_FAILED, TVPLAYER_OTHER, 0, L"无法播放：播放出错，5 秒后重试"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // Each failure from a fresh play of the channel.
        Choose(2);
        Report(c.state, c.failure, c.httpStatus);
        EXPECT_EQ(Line(), c.line);
        EXPECT_EQ(Description(), c.line);
    }
}

TEST_F(PlayerWindow, AFailureTriesTheNextAddressThenCountsDownTheScheduleAndAChannelChangeDropsIt)
{
    Choose(0);
    Report(TVPLAYER_FAILED, TVPLAYER_REFUSED);
    EXPECT_STREQ(Record().address, L"http://b.example/live.ts") << "the next address at once";
    EXPECT_EQ(Line(), kConnectingLine);
    Report(TVPLAYER_FAILED, TVPLAYER_NOT_FOUND);
    EXPECT_STREQ(Record().address, L"http://c.example/live.flv");
    Report(TVPLAYER_FAILED, TVPLAYER_TIMED_OUT);
    ASSERT_EQ(Record().plays, 3);
    EXPECT_EQ(Line(), L"无法播放：连接服务器超时，5 秒后重试") << "all three failed: the schedule";

    const std::uint64_t failedAt = ticks.now;
    const std::vector<std::uint64_t> waits = {5000, 10000, 20000, 40000, 60000};
    for (std::uint64_t wait : waits) {
        SCOPED_TRACE(wait);
        ticks.now += 1000;
        RetryTimer();
        EXPECT_EQ(Line(), L"无法播放：连接服务器超时，" + std::to_wstring(wait / 1000 - 1) + L" 秒后重试");
        const int plays = Record().plays;
        ticks.now += wait - 1000;
        RetryTimer();
        ASSERT_EQ(Record().plays, plays + 1) << "retried when due";
        // A round from the next address: the first after the third.
        EXPECT_STREQ(Record().address, L"http://a.example/live.m3u8");
        for (int failures = 0; failures < 3; ++failures)
            Report(TVPLAYER_FAILED, TVPLAYER_TIMED_OUT);
    }
    EXPECT_GT(ticks.now, failedAt);
    ASSERT_TRUE(state.streamRetry.schedule.waiting);

    const int plays = Record().plays;
    Choose(2);
    EXPECT_FALSE(state.streamRetry.schedule.waiting) << "the change drops the retry";
    ticks.now += 120000;
    RetryTimer();
    EXPECT_EQ(Record().plays, plays + 1) << "only the new channel's own play";
    EXPECT_STREQ(Record().address, L"http://d.example/only.m3u8");
}

TEST_F(PlayerWindow, WithoutSoundThePlayerSaysSoOnceARun)
{
    Choose(2);
    Report(TVPLAYER_PLAYING, TVPLAYER_NO_FAILURE, 0, 1);
    EXPECT_EQ(Line(), kNoSoundNote);
    PassingLineEnds();
    EXPECT_EQ(Line(), L"");
    Choose(2);
    Report(TVPLAYER_PLAYING, TVPLAYER_NO_FAILURE, 0, 1);
    EXPECT_EQ(Line(), L"") << "once";
}

TEST_F(PlayerWindow, VolumeKeysAndTheWheelReachThePlayerShowAndAreRemembered)
{
    state.remembers = true;
    Choose(2);
    struct Step {
        std::function<void()> act;
        int volume;
        int muted;
        const wchar_t *line;
    };
    RECT box = {};
    GetWindowRect(Element(kPlayer), &box);
    const auto wheel = [&](int delta, POINT at) {
        MSG message = {};
        message.hwnd = GetFocus() ? GetFocus() : window;
        message.message = WM_MOUSEWHEEL;
        message.wParam = MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta)));
        message.lParam = MAKELPARAM(at.x, at.y);
        return RouteMainWindowMessage(state, message);
    };
    const POINT inside = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    const Step steps[] = {
        {[&] { ASSERT_TRUE(Key(VK_OEM_MINUS)); }, 95, 0, L"音量 95%"},
        {[&] { ASSERT_TRUE(Key(VK_SUBTRACT)); }, 90, 0, L"音量 90%"},
        {[&] { ASSERT_TRUE(wheel(-2 * WHEEL_DELTA, inside)); }, 80, 0, L"音量 80%"},
        {[&] { ASSERT_TRUE(Key('M')); }, 80, 1, L"静音"},
        {[&] { ASSERT_TRUE(Key('M')); }, 80, 0, L"音量 80%"},
        {[&] { ASSERT_TRUE(Key(VK_ADD)); }, 85, 0, L"音量 85%"},
        {[&] { ASSERT_TRUE(wheel(WHEEL_DELTA / 4, inside)); }, 90, 0, L"音量 90%"},
        {[&] { ASSERT_TRUE(Key(VK_OEM_PLUS)); }, 95, 0, L"音量 95%"},
        {[&] { ASSERT_TRUE(Key(VK_OEM_PLUS)); }, 100, 0, L"音量 100%"},
        {[&] { ASSERT_TRUE(Key(VK_OEM_PLUS)); }, 100, 0, L"音量 100%"},
        {[&] { ASSERT_TRUE(Key('M')); }, 100, 1, L"静音"},
        {[&] { ASSERT_TRUE(Key(VK_SUBTRACT)); }, 95, 0, L"音量 95%"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.line);
        step.act();
        EXPECT_EQ(Record().volume, step.volume);
        EXPECT_EQ(Record().muted, step.muted);
        EXPECT_EQ(Line(), step.line);
    }
    wheel(WHEEL_DELTA, POINT{box.left - 5, box.top - 5});
    EXPECT_EQ(Record().volume, 95) << "not over the picture";
    PassingLineEnds();
    ASSERT_TRUE(Key('M'));

    // The next run starts with them; values out of range are not taken.
    MainWindowState next;
    RestoreRememberedVolume(next);
    EXPECT_EQ(next.volume, 95);
    EXPECT_TRUE(next.muted);
    ASSERT_TRUE(WriteSettingNumber(kVolumeSetting, 101));
    ASSERT_TRUE(WriteSettingNumber(kMutedSetting, 2));
    MainWindowState damaged;
    RestoreRememberedVolume(damaged);
    EXPECT_EQ(damaged.volume, 100);
    EXPECT_FALSE(damaged.muted);
}

TEST_F(PlayerWindow, WithoutAPlayerAStreamSaysSoAndPagesStillPlay)
{
    // No DLL in the folder, and a DLL that lacks an export.
    for (const std::wstring &where : {Widen(folder.path(), CP_UTF8), ProgramFolder() + L"\\fake-player-incomplete"}) {
        MainWindowState other;
        other.clock = &clock;
        other.power = &power;
        other.millisecondClock = &ticks;
        other.playerFolder = where;
        HWND otherWindow = CreateMainWindow(GetModuleHandleW(nullptr), other);
        ASSERT_NE(otherWindow, nullptr);
        TakeChannelList(other, state.list);
        SendMessageW(otherWindow, WM_COMMAND, kListMenuFirst, 0);
        HWND line = other.fullScreen.nameWindow;
        EXPECT_TRUE(line && IsWindowVisible(line) && win32::ReadWindowText(line) == kNoPlayerLine);
        EXPECT_EQ(Fake(), nullptr);
        SendMessageW(otherWindow, WM_COMMAND, kListMenuFirst + 1, 0);
        EXPECT_TRUE(Pumped([&] { return win32::ReadWindowText(GetDlgItem(otherWindow, kPlayer)) == L"http://pages.example/2"; }));
        DestroyWindow(otherWindow);
        PumpMessages();
    }
}

TEST_F(PlayerWindow, APageThatFailsToLoadSaysSoWithItsRetry)
{
    // The control fails every page here: there is no network.
    Choose(1);
    EXPECT_TRUE(Pumped([&] { return Line() == L"无法播放：网页无法打开，5 秒后重试"; })) << "line: " << Line().size();
    EXPECT_EQ(Description(), L"无法播放：网页无法打开，5 秒后重试");
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(kPlayer, kBrowserPageLoaded), reinterpret_cast<LPARAM>(Element(kPlayer)));
    EXPECT_EQ(Line(), L"") << "the page loaded after all";
    EXPECT_EQ(Description(), L"");
}

}  // namespace
