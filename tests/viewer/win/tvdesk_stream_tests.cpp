// tvdesk.exe with the real player beside it, driven from outside under Wine,
// playing a list's live HLS stream from the tests' own server on 127.0.0.1:
// the picture moves, the server's death is said and its return played
// again, a dead first address gives way to the second. Run through
// with-pulse.sh, the stream's tone is recorded from the sound device.
// Every case puts the setting back and stops its server.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "accessible_reader.h"
#include "loopback_server.h"
#include "resource_ids.h"
#include "screen_capture.h"
#include "setting_guard.h"
#include "stream_files.h"
#include "test_files.h"
#include "tvdesk_window_fixture.h"
#include "viewer_settings.h"
#include "wide_text.h"
#include "window_text.h"

namespace {

using namespace tvdesk;

constexpr wchar_t kTitle[] = L"QTVN 网络电视";

class TvdeskStream : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(streams.Load(error)) << error;
        for (const SettingGuard *setting : {&playlist, &lastChannel})
            ASSERT_TRUE(setting->Remove());
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override { server.Stop(); }

    // Starts tvdesk with a list of one channel "直播一" of `addresses` and
    // chooses it.
    void PlayChannel(const std::vector<std::string> &addresses)
    {
        std::string list = "#EXTM3U\n";
        for (const std::string &address : addresses)
            list += "#EXTINF:-1 group-title=\"直播\",直播一\n" + address + "\n";
        const std::string path = folder / "live.m3u";
        {
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            file.write(list.data(), static_cast<std::streamsize>(list.size()));
            ASSERT_TRUE(file.good());
        }
        ASSERT_TRUE(playlist.WriteText(Widen(path, CP_UTF8)));
        ASSERT_TRUE(tvdesk.Start(TVDESK_EXE));
        ASSERT_TRUE(WaitUntil([&] { return tvdesk.Text(kButton1) == L"直播一"; }, 10000));
        tvdesk.Click(kButton1);
        ASSERT_TRUE(WaitUntil([&] { return win32::ReadWindowText(tvdesk.window()) == std::wstring(kTitle) + L" - 直播一"; },
                              5000));
    }

    // The lower half of the player's picture as the screen shows it (the
    // area's line sits at the top); empty while no picture window shows or
    // the picture is mostly dark.
    std::vector<BYTE> LitPicture() const
    {
        HWND picture = FindWindowExW(tvdesk.Element(kPlayer), nullptr, L"TvPlayerPicture", nullptr);
        if (!picture || !IsWindowVisible(picture))
            return {};
        RECT area = {};
        GetClientRect(picture, &area);
        area.top = (area.top + area.bottom) / 2;
        std::vector<BYTE> pixels = ScreenPixels(picture, area);
        std::size_t lit = 0;
        for (std::size_t i = 0; i + 2 < pixels.size(); i += 3)
            lit += (pixels[i] | pixels[i + 1] | pixels[i + 2]) > 32 ? 1 : 0;
        if (lit * 2 <= pixels.size() / 3)
            pixels.clear();
        return pixels;
    }
    // A lit picture, then a different lit picture, within `milliseconds`
    // counted from `since` (a GetTickCount).
    bool PictureMoves(DWORD milliseconds, DWORD since = GetTickCount()) const
    {
        const auto left = [&] {
            const DWORD spent = GetTickCount() - since;
            return spent >= milliseconds ? 0 : milliseconds - spent;
        };
        std::vector<BYTE> first;
        if (!WaitUntil([&] { return !(first = LitPicture()).empty(); }, left()))
            return false;
        return WaitUntil(
            [&] {
                const std::vector<BYTE> now = LitPicture();
                return !now.empty() && now != first;
            },
            left());
    }
    std::wstring Description() const
    {
        accessible_reader::ComApartment apartment;
        return accessible_reader::Description(accessible_reader::ClientObject(tvdesk.Element(kPlayer)).get());
    }
    bool Running() const { return WaitForSingleObject(tvdesk.process(), 0) == WAIT_TIMEOUT; }

    SettingGuard playlist{kPlaylistSetting};
    SettingGuard lastChannel{kLastChannelSetting};
    ScratchFolder folder{"tvdesk-stream"};
    StreamFiles streams;
    LoopbackServer server{[this](const LoopbackRequest &request, LoopbackAnswer &answer) { streams.Answer(request, answer); }};
    TvdeskProcess tvdesk;
};

TEST_F(TvdeskStream, ALiveStreamsPictureMoves)
{
    ASSERT_NO_FATAL_FAILURE(PlayChannel({server.Address("/live.m3u8")}));
    EXPECT_TRUE(PictureMoves(30000)) << "no moving picture in the player area";
    EXPECT_TRUE(WaitUntil([&] { return Description().empty(); }, 5000))
        << "the area still says: " << win32::WideToUtf8(Description());
    // The stream grows no further after its last segment: played to its end
    // (its whole tone, for the recording), the area says it cannot play.
    std::wstring said;
    EXPECT_TRUE(WaitUntil([&] { return (said = Description()).rfind(L"无法播放：", 0) == 0; }, 40000))
        << "the area says: " << win32::WideToUtf8(said);
    EXPECT_TRUE(Running());
}

// The server goes away while the stream plays: tvdesk goes on and says it
// cannot play, counting down to the retry; the server back on its port, the
// retry plays the stream again.
TEST_F(TvdeskStream, AServerThatDiesIsSaidAndItsReturnPlaysAgain)
{
    ASSERT_NO_FATAL_FAILURE(PlayChannel({server.Address("/live.m3u8")}));
    ASSERT_TRUE(PictureMoves(30000)) << "no moving picture in the player area";
    const std::uint16_t port = server.Port();
    server.Stop();

    std::wstring said;
    const auto countingDown = [&] {
        said = Description();
        return said.rfind(L"无法播放：", 0) == 0 && said.find(L" 秒后重试") != std::wstring::npos;
    };
    ASSERT_TRUE(WaitUntil(countingDown, 30000)) << "the area says: " << win32::WideToUtf8(said);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(IsWindow(tvdesk.window()));

    // Played again: the area's line gone (no more connecting or countdown),
    // then the new play's picture moving, all within the retry's first waits.
    ASSERT_TRUE(server.Start(port));
    const DWORD back = GetTickCount();
    ASSERT_TRUE(WaitUntil([&] { return (said = Description()).empty(); }, 40000))
        << "not played again; the area says: " << win32::WideToUtf8(said);
    EXPECT_TRUE(PictureMoves(40000, back)) << "the picture did not move again";
    EXPECT_TRUE(Running());
}

// The channel's first address refuses (a port just freed) or has no such
// stream (404): the second address plays.
class TvdeskStreamDeadFirst : public TvdeskStream, public ::testing::WithParamInterface<const char *> {};

TEST_P(TvdeskStreamDeadFirst, AChannelWhoseFirstAddressIsDeadPlaysFromItsSecond)
{
    std::string first = server.Address("/no-such-stream.m3u8");
    if (std::string(GetParam()) == "refused") {
        LoopbackServer gone([](const LoopbackRequest &, LoopbackAnswer &) {});
        ASSERT_TRUE(gone.Start());
        first = gone.Address("/live.m3u8");
        gone.Stop();
    }
    ASSERT_NO_FATAL_FAILURE(PlayChannel({first, server.Address("/live.m3u8")}));
    EXPECT_TRUE(PictureMoves(30000)) << "the second address did not play; the area says: "
                                     << win32::WideToUtf8(Description());
}

INSTANTIATE_TEST_SUITE_P(Dead, TvdeskStreamDeadFirst, ::testing::Values("refused", "404"));

}  // namespace
