// tvplayer.dll against the tests' own server on 127.0.0.1: each format
// plays its picture (read back from the window) and, with a sound device
// (TVPLAYER_EXPECT_SOUND=1, a private PulseAudio server), its sound; each
// failure is named; picture and sound stay in step; a new play ends the old
// one at once; many quick plays leak nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "player_driver.h"
#include "stream_files.h"

namespace {

bool ExpectSound()
{
    const char *value = std::getenv("TVPLAYER_EXPECT_SOUND");
    return value && std::strcmp(value, "1") == 0;
}

class TvPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(files_.Load(error)) << error;
        server_ = std::make_unique<LoopbackServer>(
            [this](const LoopbackRequest &request, LoopbackAnswer &answer) { files_.Answer(request, answer); });
        ASSERT_TRUE(server_->Start());
        const std::string started = driver_.Start();
        ASSERT_EQ(started, "") << started;
    }
    void TearDown() override
    {
        // The player first: its connections end before the server's.
        driver_.End();
        server_->Stop();
    }

    std::wstring Address(const char *path) { return server_->WideAddress(path); }

    StreamFiles files_;
    std::unique_ptr<LoopbackServer> server_;
    PlayerDriver driver_;
};

struct FormatCase {
    const char *path;
    bool picture;
};

TEST_F(TvPlayerTest, EachFormatPlaysItsPictureAndSound)
{
    const FormatCase cases[] = {
        {"/hls/index.m3u8", true}, {"/live.m3u8", true}, {"/stream.ts", true}, {"/stream.flv", true},
        {"/stream.mp4", true},     {"/hevc.ts", true},   {"/mp2.ts", true},    {"/latm.ts", true},
        {"/tone.mp3", false},      {"/tone.aac", false},
    };
    for (const FormatCase &c : cases) {
        SCOPED_TRACE(c.path);
        const std::uint32_t play = driver_.Play(Address(c.path));
        ASSERT_NE(play, 0u);
        TvPlayerStatus status;
        ASSERT_TRUE(driver_.WaitForState(play, TVPLAYER_PLAYING, status))
            << "state " << status.state << ", failure " << status.failure;
        EXPECT_EQ(status.play, play);
        if (c.picture) {
            EXPECT_GT(status.framesShown, 0u);
            EXPECT_EQ(status.videoWidth, 320u);
            EXPECT_EQ(status.videoHeight, 180u);
            // The test pattern fills the 16:9 window: most of it is lit.
            const double lit = driver_.LitShare();
            EXPECT_GT(lit, 0.5) << "the picture read back is mostly black";
        }
        if (ExpectSound()) {
            EXPECT_EQ(status.noSound, 0);
            EXPECT_TRUE(driver_.WaitUntil([&] { return driver_.Status().audioFramesPlayed > 0; }))
                << "no sound reached the device";
        } else {
            EXPECT_NE(status.noSound, 0) << "a sound device where none should be";
        }
        driver_.Stop();
        EXPECT_EQ(driver_.Status().state, TVPLAYER_IDLE);
    }
}

struct FailureCase {
    const char *what;
    std::string address;  // a path on the server, or a whole address
    std::uint32_t connectTimeoutMs;
    std::uint32_t stallTimeoutMs;
    TvPlayerFailure failure;
    TvPlayerFailure alsoRight;  // a second answer that is as true, or the same
    std::int32_t httpStatus;
    bool playsFirst;
};

TEST_F(TvPlayerTest, EachFailureIsNamed)
{
    // A port where nothing listens: a server started and stopped.
    LoopbackServer gone([](const LoopbackRequest &, LoopbackAnswer &) {});
    ASSERT_TRUE(gone.Start());
    const std::string refused = gone.Address("/stream.ts");
    gone.Stop();
    const FailureCase cases[] = {
        {"404", "/missing.ts", 0, 0, TVPLAYER_NOT_FOUND, TVPLAYER_NOT_FOUND, 404, false},
        {"503", "/error.ts", 0, 0, TVPLAYER_HTTP_ERROR, TVPLAYER_HTTP_ERROR, 0, false},
        {"refused", refused, 0, 0, TVPLAYER_REFUSED, TVPLAYER_REFUSED, 0, false},
        {"no such host", "http://no-such-host.invalid/stream.ts", 0, 0, TVPLAYER_NO_SUCH_HOST,
         TVPLAYER_NO_SUCH_HOST, 0, false},
        {"no answer", "/silent.ts", 1500, 0, TVPLAYER_TIMED_OUT, TVPLAYER_TIMED_OUT, 0, false},
        {"noise", "/garbage.ts", 0, 0, TVPLAYER_DAMAGED, TVPLAYER_UNSUPPORTED, 0, false},
        {"a stream that stops sending", "/stalls.ts", 0, 1500, TVPLAYER_STALLED, TVPLAYER_STALLED, 0, true},
        {"a live playlist that stops growing", "/live.m3u8", 0, 2500, TVPLAYER_STALLED, TVPLAYER_STALLED, 0, true},
        {"a stream that ends", "/stream.ts", 0, 0, TVPLAYER_ENDED, TVPLAYER_ENDED, 0, true},
        {"damage inside a stream is skipped", "/damaged.ts", 0, 0, TVPLAYER_ENDED, TVPLAYER_ENDED, 0, true},
        {"a picture beyond the bounds", "/huge.ts", 0, 0, TVPLAYER_UNSUPPORTED, TVPLAYER_UNSUPPORTED, 0, false},
    };
    for (const FailureCase &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string address = c.address[0] == '/' ? server_->Address(c.address) : c.address;
        const std::uint32_t play = driver_.Play(std::wstring(address.begin(), address.end()), c.connectTimeoutMs,
                                                c.stallTimeoutMs);
        ASSERT_NE(play, 0u);
        if (c.playsFirst) {
            TvPlayerStatus playing;
            EXPECT_TRUE(driver_.WaitForState(play, TVPLAYER_PLAYING, playing)) << "failure " << playing.failure;
        }
        TvPlayerStatus status;
        ASSERT_TRUE(driver_.WaitForState(play, TVPLAYER_FAILED, status)) << "state " << status.state;
        EXPECT_TRUE(status.failure == c.failure || status.failure == c.alsoRight) << "failure " << status.failure;
        EXPECT_EQ(status.httpStatus, c.httpStatus);
        driver_.Stop();
    }
}

TEST_F(TvPlayerTest, OtherSchemesAndLocalFilesAreRefused)
{
    const wchar_t *const refused[] = {
        L"file:///C:/windows/win.ini", L"C:\\windows\\win.ini", L"\\\\server\\share\\a.ts",
        L"ftp://127.0.0.1/a.ts",       L"data:video/mp2t;base64,AAAA", L"concat:http://127.0.0.1/a.ts",
        L"",
    };
    for (const wchar_t *address : refused) {
        EXPECT_EQ(driver_.Play(address), 0u);
        EXPECT_EQ(driver_.Status().state, TVPLAYER_IDLE);
    }
    driver_.Drain();
    EXPECT_TRUE(driver_.Events().empty());
}

TEST_F(TvPlayerTest, ThePictureKeepsItsShapeWhenTheWindowChanges)
{
    const std::uint32_t play = driver_.Play(Address("/stream.ts"));
    TvPlayerStatus status;
    ASSERT_TRUE(driver_.WaitForState(play, TVPLAYER_PLAYING, status));
    // 16:9 in 640 x 200: 356 x 200 in the middle, black bars of 142 beside it.
    MoveWindow(driver_.PlayerWindow(), 0, 0, 640, 200, TRUE);
    const RECT leftBar = {0, 0, 140, 200};
    const RECT rightBar = {500, 0, 640, 200};
    const RECT middle = {144, 0, 496, 200};
    EXPECT_TRUE(driver_.WaitUntil([&] {
        return driver_.LitShare(leftBar) == 0 && driver_.LitShare(rightBar) == 0 && driver_.LitShare(middle) > 0.5;
    })) << "bars " << driver_.LitShare(leftBar) << " " << driver_.LitShare(rightBar) << ", middle "
        << driver_.LitShare(middle);
}

TEST_F(TvPlayerTest, APlayStartedBeforeTheWindowIsPlacedPlaysAndShowsOnceItIs)
{
    MoveWindow(driver_.PlayerWindow(), 0, 0, 0, 0, TRUE);
    const std::uint32_t play = driver_.Play(Address("/stream.ts"));
    TvPlayerStatus status;
    ASSERT_TRUE(driver_.WaitForState(play, TVPLAYER_PLAYING, status)) << "failure " << status.failure;
    MoveWindow(driver_.PlayerWindow(), 0, 0, PlayerDriver::kWidth, PlayerDriver::kHeight, TRUE);
    EXPECT_TRUE(driver_.WaitUntil([&] { return driver_.LitShare() > 0.5; }));
}

TEST_F(TvPlayerTest, OfAnHlsStreamsVariantsTheOneThatFitsTheWindowPlays)
{
    struct VariantCase {
        int windowWidth;
        std::uint32_t chosenWidth;
        const char *unchosenLastSegment;
    };
    const VariantCase cases[] = {{640, 640, "/hls/seg3.ts"}, {639, 320, "/hls-wide/seg3.ts"}};
    for (const VariantCase &c : cases) {
        SCOPED_TRACE(c.windowWidth);
        MoveWindow(driver_.PlayerWindow(), 0, 0, c.windowWidth, PlayerDriver::kHeight, TRUE);
        const std::size_t requestsBefore = server_->Requests().size();
        const std::uint32_t play = driver_.Play(Address("/variants.m3u8"));
        TvPlayerStatus status;
        ASSERT_TRUE(driver_.WaitForState(play, TVPLAYER_PLAYING, status)) << "failure " << status.failure;
        EXPECT_EQ(status.videoWidth, c.chosenWidth);
        // Played to its end, the other variant was read no further than its head.
        ASSERT_TRUE(driver_.WaitForState(play, TVPLAYER_FAILED, status));
        EXPECT_EQ(status.failure, TVPLAYER_ENDED);
        const std::vector<LoopbackRequest> requests = server_->Requests();
        for (std::size_t i = requestsBefore; i < requests.size(); ++i)
            EXPECT_NE(requests[i].target, c.unchosenLastSegment);
        driver_.Stop();
    }
}

TEST_F(TvPlayerTest, PictureAndSoundStayInStep)
{
    if (!ExpectSound())
        GTEST_SKIP() << "needs a sound device (TVPLAYER_EXPECT_SOUND=1)";
    const std::uint32_t play = driver_.Play(Address("/stream.ts"));
    TvPlayerStatus status;
    ASSERT_TRUE(driver_.WaitForState(play, TVPLAYER_PLAYING, status));
    std::int64_t worst = 0;
    EXPECT_TRUE(driver_.WaitUntil([&] {
        const TvPlayerStatus now = driver_.Status();
        if (now.state == TVPLAYER_PLAYING && std::llabs(now.avOffsetMs) > std::llabs(worst))
            worst = now.avOffsetMs;
        return now.framesShown >= 50 || now.state != TVPLAYER_PLAYING;
    }));
    EXPECT_GE(driver_.Status().framesShown, 50u);
    EXPECT_LT(std::llabs(worst), 80) << "picture and sound apart by " << worst << " ms";
}

TEST_F(TvPlayerTest, ANewPlayEndsTheOldOneAtOnce)
{
    const std::uint32_t first = driver_.Play(Address("/stream.ts"));
    TvPlayerStatus status;
    ASSERT_TRUE(driver_.WaitForState(first, TVPLAYER_PLAYING, status));
    driver_.Drain();
    const std::size_t before = driver_.Events().size();
    const std::uint32_t second = driver_.Play(Address("/silent.ts"));
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, first);
    EXPECT_EQ(driver_.Status().play, second);
    EXPECT_EQ(driver_.Status().audioFramesPlayed, 0u);
    EXPECT_EQ(driver_.Status().framesShown, 0u);
    // The old play's messages already on their way are told by its number;
    // none is posted after the new play began.
    ASSERT_TRUE(driver_.WaitUntil([&] {
        for (std::size_t i = before; i < driver_.Events().size(); ++i) {
            if (driver_.Events()[i].play == second)
                return true;
        }
        return false;
    }));
    for (std::size_t i = before; i < driver_.Events().size(); ++i)
        EXPECT_EQ(driver_.Events()[i].play, second) << "a message of the old play";

    // Destroyed while it connects: it returns, and nothing follows.
    driver_.End();
    const std::size_t atEnd = driver_.Events().size();
    driver_.Drain();
    EXPECT_EQ(driver_.Events().size(), atEnd);
}

TEST_F(TvPlayerTest, FiftyQuickPlaysLeakNothing)
{
    // Once before measuring: the first play loads what a process keeps
    // (the sound driver, the resolver, FFmpeg's tables).
    const std::wstring streams[] = {Address("/stream.ts"), Address("/hls/index.m3u8")};
    TvPlayerStatus status;
    for (const std::wstring &stream : streams)
        ASSERT_TRUE(driver_.WaitForState(driver_.Play(stream), TVPLAYER_PLAYING, status));
    driver_.Stop();
    server_->Stop();  // its connection threads end with it
    const ProcessUse before = MeasureProcess();

    ASSERT_TRUE(server_->Start());
    const std::wstring again[] = {server_->WideAddress("/stream.ts"), server_->WideAddress("/hls/index.m3u8")};
    for (int i = 0; i < 50; ++i) {
        const std::uint32_t play = driver_.Play(again[i % 2]);
        ASSERT_NE(play, 0u);
        // Every other one is left while it connects, the rest once it plays.
        if (i % 2 == 1) {
            ASSERT_TRUE(driver_.WaitForState(play, TVPLAYER_PLAYING, status)) << "play " << i;
        }
    }
    driver_.Stop();
    server_->Stop();
    driver_.Drain();
    const ProcessUse after = MeasureProcess();
    // A play holds three threads and a dozen handles: a leak of any of them
    // over fifty plays stands far above the little the system's own pools
    // (Wine's thread pool, the resolver) keep or give back meanwhile.
    EXPECT_LE(after.handles, before.handles + 10) << "handles: " << before.handles << " -> " << after.handles;
    EXPECT_LE(after.threads, before.threads + 2) << "threads: " << before.threads << " -> " << after.threads;
    EXPECT_LE(after.privateBytes, before.privateBytes + (16u << 20))
        << "private bytes: " << before.privateBytes << " -> " << after.privateBytes;
    ASSERT_TRUE(server_->Start());  // for TearDown
}

}  // namespace
