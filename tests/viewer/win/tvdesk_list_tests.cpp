// tvdesk.exe with a list of the user's, driven from outside under Wine: the
// setting's list on the buttons, a list on the command line kept and a
// second start's list handed to the running window, a list of garbage
// leaving the built-in channels, a stream played by the player beside the
// program. Every case puts the setting back.
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <fstream>
#include <string>

#include "accessible_reader.h"
#include "loopback_server.h"
#include "resource_ids.h"
#include "shell_folder_override.h"
#include "screen_capture.h"
#include "setting_guard.h"
#include "stream_files.h"
#include "test_files.h"
#include "tvdesk_window_fixture.h"
#include "viewer_settings.h"
#include "wine_paths.h"
#include "wide_text.h"
#include "window_text.h"

namespace {

using namespace tvdesk;
using namespace accessible_reader;

constexpr wchar_t kTitle[] = L"QTVN 网络电视";

// Channels named PREFIX1..PREFIX16, each its own page.
std::string ListOf(const std::string &prefix)
{
    std::string text = "#EXTM3U\n";
    for (int i = 1; i <= 16; ++i)
        text += "#EXTINF:-1 group-title=\"组\"," + prefix + std::to_string(i) + "\nhttp://pages.example/" + prefix +
                std::to_string(i) + "\n";
    return text;
}

class TvdeskList : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const SettingGuard *setting : {&guard, &lastChannel, &windowLeft, &windowTop, &alwaysOnTop})
            ASSERT_TRUE(setting->Remove());
    }

    std::wstring WriteList(const char *name, const std::string &bytes) const
    {
        const std::string path = folder / name;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        EXPECT_TRUE(file.good());
        return Widen(path, CP_UTF8);
    }
    std::wstring Title() const { return win32::ReadWindowText(tvdesk.window()); }
    bool ButtonCarries(const std::string &name) const
    {
        return WaitUntil([&] { return tvdesk.Text(kButton1) == Wide(name); }, 10000);
    }
    static bool Topmost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
    static POINT Corner(HWND window)
    {
        RECT frame = {};
        GetWindowRect(window, &frame);
        return {frame.left, frame.top};
    }
    std::wstring Setting() const { return ReadSettingText(kPlaylistSetting).value_or(L"(none)"); }

    SettingGuard guard{kPlaylistSetting};
    SettingGuard lastChannel{kLastChannelSetting};
    SettingGuard windowLeft{kWindowLeftSetting};
    SettingGuard windowTop{kWindowTopSetting};
    SettingGuard alwaysOnTop{kAlwaysOnTopSetting};
    ScratchFolder folder{"tvdesk-list"};
    TvdeskProcess tvdesk;
};

TEST_F(TvdeskList, TheSettingsListIsOnTheButtonsAndTheChosenChannelNamesTheTitle)
{
    ASSERT_TRUE(guard.WriteText(WriteList("tv.m3u", ListOf("台"))));
    ASSERT_TRUE(tvdesk.Start(TVDESK_EXE));
    // 按钮1 heads the first column: it carries the list's first channel.
    const std::string first = "台1";
    ASSERT_TRUE(ButtonCarries(first)) << win32::WideToUtf8(tvdesk.Text(kButton1));
    {
        ComApartment apartment;
        EXPECT_EQ(Name(ClientObject(tvdesk.Element(kButton1)).get()), Wide(first)) << "as a screen reader reads it";
    }
    tvdesk.Click(kButton1);
    EXPECT_TRUE(WaitUntil([&] { return tvdesk.Text(kPlayer) == Wide("http://pages.example/" + first); }, 5000));
    EXPECT_TRUE(WaitUntil([&] { return Title() == std::wstring(kTitle) + L" - " + Wide(first); }, 5000));
}

TEST_F(TvdeskList, AListOnTheCommandLineIsKeptAndASecondStartHandsItsListToTheRunningWindow)
{
    const std::wstring first = WriteList("first.m3u", ListOf("甲"));
    const std::wstring second = WriteList("second.txt", "乙组,#genre#\n乙台,http://pages.example/b\n");
    ASSERT_TRUE(tvdesk.Start(TVDESK_EXE, L"\"" + first + L"\""));
    ASSERT_TRUE(ButtonCarries("甲1"));
    EXPECT_EQ(Setting(), first);

    TvdeskProcess again;
    ASSERT_TRUE(again.Launch(TVDESK_EXE, L"\"" + second + L"\""));
    EXPECT_EQ(again.WaitForExit(15000), 0);
    EXPECT_TRUE(ButtonCarries("乙台"));
    EXPECT_TRUE(WaitUntil([&] { return Setting() == second; }, 5000)) << win32::WideToUtf8(Setting());
    EXPECT_TRUE(IsWindow(tvdesk.window())) << "the first window goes on";
}

TEST_F(TvdeskList, AListOfGarbageLeavesTheBuiltInChannelsAndARunningWindow)
{
    ASSERT_TRUE(guard.WriteText(WriteList("garbage.m3u", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16))));
    ASSERT_TRUE(tvdesk.Start(TVDESK_EXE));
    EXPECT_TRUE(WaitUntil([&] { return Title().rfind(std::wstring(kTitle) + L" - 频道列表无法读取：", 0) == 0; }, 10000))
        << win32::WideToUtf8(Title());
    EXPECT_EQ(tvdesk.Text(kButton1), Wide(FindButtonChannel("按钮1")->caption));
    tvdesk.Click(kButton2);
    EXPECT_TRUE(WaitUntil([&] { return tvdesk.Text(kPlayer) == ButtonAddress("按钮2"); }, 5000));
}

TEST_F(TvdeskList, TheLastChannelThePlaceAndAlwaysOnTopAreResumedAtTheNextStart)
{
    ASSERT_TRUE(guard.WriteText(WriteList("tv.m3u", ListOf("台"))));
    ASSERT_TRUE(tvdesk.Start(TVDESK_EXE));
    ASSERT_TRUE(ButtonCarries("台1"));
    tvdesk.Click(kButton2);
    ASSERT_TRUE(WaitUntil([&] { return Title() == std::wstring(kTitle) + L" - 台2"; }, 5000));
    SetWindowPos(tvdesk.window(), nullptr, 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(WaitUntil([&] { return Corner(tvdesk.window()).x == 120 && Corner(tvdesk.window()).y == 90; }, 5000));
    PostMessageW(tvdesk.window(), WM_SYSCOMMAND, kSystemAlwaysOnTop, 0);
    ASSERT_TRUE(WaitUntil([&] { return Topmost(tvdesk.window()); }, 5000));
    PostMessageW(tvdesk.window(), WM_CLOSE, 0, 0);
    ASSERT_EQ(tvdesk.WaitForExit(15000), 0);

    TvdeskProcess next;
    ASSERT_TRUE(next.Start(TVDESK_EXE));
    EXPECT_TRUE(WaitUntil([&] { return win32::ReadWindowText(next.window()) == std::wstring(kTitle) + L" - 台2"; }, 10000));
    EXPECT_TRUE(WaitUntil([&] { return next.Text(kPlayer) == L"http://pages.example/台2"; }, 5000))
        << win32::WideToUtf8(next.Text(kPlayer));
    EXPECT_EQ(Corner(next.window()).x, 120);
    EXPECT_EQ(Corner(next.window()).y, 90);
    EXPECT_TRUE(Topmost(next.window()));
}

// A channel the list no longer has, a place on no monitor, values of another
// type or out of range: the window opens as at a first start.
TEST_F(TvdeskList, RememberedValuesThatDoNotFitAreIgnored)
{
    ASSERT_TRUE(guard.WriteText(WriteList("tv.m3u", ListOf("台"))));
    const DWORD farOff = 90000;
    const DWORD seven = 7;
    const wchar_t number[] = L"120";
    struct Case {
        const char *what;
        DWORD leftType;
        const void *left;
        DWORD leftBytes;
    };
    const Case cases[] = {
        {"a place on no monitor", REG_DWORD, &farOff, sizeof(farOff)},
        {"a place as text", REG_SZ, number, sizeof(number)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(lastChannel.WriteText(L"组\x1fname:台99"));
        ASSERT_TRUE(windowLeft.Write(c.leftType, c.left, c.leftBytes));
        ASSERT_TRUE(windowTop.Write(REG_DWORD, &farOff, sizeof(farOff)));
        ASSERT_TRUE(alwaysOnTop.Write(REG_DWORD, &seven, sizeof(seven)));
        TvdeskProcess start;
        ASSERT_TRUE(start.Start(TVDESK_EXE));
        ASSERT_TRUE(WaitUntil([&] { return start.Text(kButton1) == L"台1"; }, 10000));
        EXPECT_EQ(win32::ReadWindowText(start.window()), kTitle);
        EXPECT_TRUE(start.Visible(kCover));
        EXPECT_EQ(Corner(start.window()).x, 50);
        EXPECT_EQ(Corner(start.window()).y, 50);
        EXPECT_FALSE(Topmost(start.window()));
    }
}

// A web list loads from 127.0.0.1 and is kept; the next start serves the
// kept copy without the server.
TEST_F(TvdeskList, AWebListLoadsAndItsKeptCopyServesTheNextStartWithoutTheServer)
{
    ScratchFolder local("tvdesk-local");
    ShellFolderOverride localOverride("Local AppData", local.path());
    LoopbackServer server([](const LoopbackRequest &, LoopbackAnswer &answer) { SendWhole(answer, 200, ListOf("网")); });
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(guard.WriteText(server.WideAddress("/tv.m3u")));
    ASSERT_TRUE(tvdesk.Start(TVDESK_EXE));
    ASSERT_TRUE(ButtonCarries("网1"));
    EXPECT_TRUE(WaitUntil([&] { return Exists(local / "QTVN\\tvdesk\\channel-list.kept"); }, 5000));
    PostMessageW(tvdesk.window(), WM_CLOSE, 0, 0);
    ASSERT_EQ(tvdesk.WaitForExit(15000), 0);
    server.Stop();

    TvdeskProcess next;
    ASSERT_TRUE(next.Start(TVDESK_EXE));
    EXPECT_TRUE(WaitUntil([&] { return next.Text(kButton1) == L"网1"; }, 10000));
    EXPECT_EQ(win32::ReadWindowText(next.window()), kTitle) << "a fresh copy: no download, nothing failed";
}

// "频道列表…": the dialog shows the list and its count; Cancel leaves
// everything, OK takes the field's list, an empty field the built-in
// channels.
TEST_F(TvdeskList, TheChannelListDialogShowsTheListAndTakesTheFieldOnOk)
{
    const std::wstring first = WriteList("first.m3u", ListOf("甲"));
    const std::wstring second = WriteList("second.txt", "乙组,#genre#\n乙台,http://pages.example/b\n");
    ASSERT_TRUE(guard.WriteText(first));
    ASSERT_TRUE(tvdesk.Start(TVDESK_EXE));
    ASSERT_TRUE(ButtonCarries("甲1"));
    DWORD process = 0;
    GetWindowThreadProcessId(tvdesk.window(), &process);
    const auto openDialog = [&] {
        PostMessageW(tvdesk.window(), WM_COMMAND, kExtraChannelList, 0);
        HWND dialog = nullptr;
        WaitUntil([&] {
            dialog = FindTopWindow(process, L"#32770");
            return dialog && win32::ReadWindowText(dialog) == L"频道列表";
        }, 10000);
        return dialog;
    };
    // Another process's control answers WM_GETTEXT itself.
    const auto field = [](HWND dialog, int id) {
        wchar_t text[kMostSettingChars + 1] = {};
        SendMessageW(GetDlgItem(dialog, id), WM_GETTEXT, kMostSettingChars + 1, reinterpret_cast<LPARAM>(text));
        return std::wstring(text);
    };
    const auto press = [&](HWND dialog, int id) {
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
        return WaitUntil([&] { return !IsWindow(dialog); }, 10000);
    };

    HWND dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(field(dialog, IDC_LIST_SOURCE), first);
    EXPECT_EQ(field(dialog, IDC_LIST_COUNT), L"频道数：16");
    EXPECT_EQ(field(dialog, IDC_LIST_ERROR), L"上次错误：无");
    EXPECT_NE(field(dialog, IDC_LIST_REFRESHED), L"上次刷新：无");
    SendMessageW(GetDlgItem(dialog, IDC_LIST_SOURCE), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(second.c_str()));
    ASSERT_TRUE(press(dialog, IDCANCEL));
    EXPECT_EQ(Setting(), first) << "Cancel leaves everything";
    EXPECT_EQ(tvdesk.Text(kButton1), L"甲1");

    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    SendMessageW(GetDlgItem(dialog, IDC_LIST_SOURCE), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(second.c_str()));
    ASSERT_TRUE(press(dialog, IDOK));
    EXPECT_TRUE(ButtonCarries("乙台"));
    EXPECT_EQ(Setting(), second);

    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    SendMessageW(GetDlgItem(dialog, IDC_LIST_SOURCE), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"  "));
    ASSERT_TRUE(press(dialog, IDOK));
    EXPECT_TRUE(ButtonCarries(FindButtonChannel("按钮1")->caption)) << "the built-in channels again";
    EXPECT_EQ(Setting(), L"(none)");
}

// The player is the DLL beside the program: a copy of tvdesk.exe with the
// test's stand-in as its tvplayer.dll shows the player's window over the box.
TEST_F(TvdeskList, AStreamPlaysInThePlayerBesideTheProgram)
{
    const std::string program = folder / "tvdesk.exe";
    ASSERT_TRUE(CopyFileW(Widen(WinePath(TVDESK_EXE)).c_str(), Widen(program).c_str(), FALSE));
    ASSERT_TRUE(CopyFileW(Widen(WinePath(FAKE_PLAYER)).c_str(), Widen(folder / "tvplayer.dll").c_str(), FALSE));
    ASSERT_TRUE(guard.WriteText(WriteList("streams.m3u", "#EXTM3U\n#EXTINF:-1,流一\nhttp://a.example/live.m3u8\n")));
    ASSERT_TRUE(tvdesk.Start(program));
    ASSERT_TRUE(ButtonCarries("流一"));
    tvdesk.Click(kButton1);
    HWND player = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
            player = FindWindowExW(tvdesk.Element(kPlayer), nullptr, L"FakeTvPlayer", nullptr);
            return player && IsWindowVisible(player);
        },
        5000));
    RECT box = {}, picture = {};
    GetWindowRect(tvdesk.Element(kPlayer), &box);
    GetWindowRect(player, &picture);
    EXPECT_TRUE(EqualRect(&box, &picture));
}

// The real player beside tvdesk.exe plays a list's stream from 127.0.0.1:
// its picture shows in the box's place and the title names the channel.
TEST_F(TvdeskList, AListsStreamPlaysItsPictureInTheBoxsPlace)
{
    StreamFiles streams;
    std::string error;
    ASSERT_TRUE(streams.Load(error)) << error;
    LoopbackServer server([&](const LoopbackRequest &request, LoopbackAnswer &answer) { streams.Answer(request, answer); });
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(guard.WriteText(WriteList("live.m3u", "#EXTM3U\n#EXTINF:-1,直播一\n" + server.Address("/live.m3u8") + "\n")));
    ASSERT_TRUE(tvdesk.Start(TVDESK_EXE));
    ASSERT_TRUE(ButtonCarries("直播一"));
    tvdesk.Click(kButton1);
    EXPECT_TRUE(WaitUntil([&] { return Title() == std::wstring(kTitle) + L" - 直播一"; }, 5000));

    HWND picture = nullptr;
    RECT area = {};
    const auto litShare = [&] {
        const std::vector<BYTE> pixels = ScreenPixels(picture, area);
        std::size_t lit = 0;
        for (std::size_t i = 0; i + 2 < pixels.size(); i += 3)
            lit += (pixels[i] | pixels[i + 1] | pixels[i + 2]) > 32 ? 1 : 0;
        return pixels.empty() ? 0.0 : static_cast<double>(lit) / static_cast<double>(pixels.size() / 3);
    };
    ASSERT_TRUE(WaitUntil(
        [&] {
            picture = FindWindowExW(tvdesk.Element(kPlayer), nullptr, L"TvPlayerPicture", nullptr);
            if (!picture || !IsWindowVisible(picture))
                return false;
            GetClientRect(picture, &area);
            return litShare() > 0.5;
        },
        30000))
        << "the stream's picture never showed";
    RECT box = {}, shown = {};
    GetWindowRect(tvdesk.Element(kPlayer), &box);
    GetWindowRect(picture, &shown);
    EXPECT_TRUE(EqualRect(&box, &shown));
}

}  // namespace
