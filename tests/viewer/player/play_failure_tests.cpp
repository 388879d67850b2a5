/*
 * Checks how the way a play ended becomes one failure for the user and, where known, an HTTP
 * status. Each row carries a PlayEnd, made from an error code, a flag or both, through FailureOf
 * and compares both results. A last test pins two of the FFmpeg codes to their numeric encoding,
 * since the table uses the same constants on its input side and would not notice a wrong value.
 */
#include "play_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Leaves the other members at their defaults, so a row built from it tests the code alone.
PlayEnd Error(int error)
{
    PlayEnd end;
    end.error = error;
    return end;
}

struct FailureCase {
    const char *what;
    PlayEnd end;
    TvPlayerFailure failure;
    int httpStatus;
};

TEST(PlayFailure, FfmpegCodesAndTheEnginesOwnReasonsMapToTheUsersWords)
{
    // These two set a flag and no error code, so the flag alone must name the failure.
    PlayEnd unresolved;
    unresolved.hostUnresolved = true;
    PlayEnd refusedFirst;
    refusedFirst.refused = true;
    // The code is the same kExit for a stall and a late connect; the flag is what tells them
    // apart.
    PlayEnd stalled = Error(ffmpeg_error::kExit);
    stalled.stalled = true;
    PlayEnd connectLate = Error(ffmpeg_error::kExit);
    connectLate.connectTimedOut = true;
    // Connection errors come in two numberings, the negated errno value and the negated Winsock
    // number, and both must map alike. The status is filled where a code names a single one, such
    // as 404; the codes for other 4xx and for 5xx cover a range and give 0.
    const FailureCase cases[] = {
        {"404", Error(ffmpeg_error::kHttpNotFound), TVPLAYER_NOT_FOUND, 404},
        {"403", Error(ffmpeg_error::kHttpForbidden), TVPLAYER_HTTP_ERROR, 403},
        {"401", Error(ffmpeg_error::kHttpUnauthorized), TVPLAYER_HTTP_ERROR, 401},
        {"400", Error(ffmpeg_error::kHttpBadRequest), TVPLAYER_HTTP_ERROR, 400},
        {"other 4xx", Error(ffmpeg_error::kHttpOther4xx), TVPLAYER_HTTP_ERROR, 0},
        {"5xx", Error(ffmpeg_error::kHttpServerError), TVPLAYER_HTTP_ERROR, 0},
        {"refused", Error(-ECONNREFUSED), TVPLAYER_REFUSED, 0},
        {"refused, Winsock's number", Error(-10061), TVPLAYER_REFUSED, 0},
        {"reset", Error(-ECONNRESET), TVPLAYER_REFUSED, 0},
        {"reset, Winsock's number", Error(-10054), TVPLAYER_REFUSED, 0},
        {"timed out", Error(-ETIMEDOUT), TVPLAYER_TIMED_OUT, 0},
        {"timed out, Winsock's number", Error(-10060), TVPLAYER_TIMED_OUT, 0},
        {"end of a stream", Error(ffmpeg_error::kEndOfFile), TVPLAYER_ENDED, 0},
        {"no demuxer", Error(ffmpeg_error::kDemuxerNotFound), TVPLAYER_UNSUPPORTED, 0},
        {"no decoder", Error(ffmpeg_error::kDecoderNotFound), TVPLAYER_UNSUPPORTED, 0},
        {"no playable stream", Error(ffmpeg_error::kStreamNotFound), TVPLAYER_UNSUPPORTED, 0},
        {"no protocol", Error(ffmpeg_error::kProtocolNotFound), TVPLAYER_UNSUPPORTED, 0},
        {"damaged", Error(ffmpeg_error::kInvalidData), TVPLAYER_DAMAGED, 0},
        {"input/output error", Error(-EIO), TVPLAYER_OTHER, 0},
        {"no such host", unresolved, TVPLAYER_NO_SUCH_HOST, 0},
        {"refused to the engine's own connect", refusedFirst, TVPLAYER_REFUSED, 0},
        // The engine's deadlines end FFmpeg's calls with the code of a stop.
        {"stalled", stalled, TVPLAYER_STALLED, 0},
        {"connect deadline", connectLate, TVPLAYER_TIMED_OUT, 0},
        {"nothing went wrong", PlayEnd{}, TVPLAYER_NO_FAILURE, 0},
    };
    for (const FailureCase &c : cases) {
        const PlayFailure failure = FailureOf(c.end);
        EXPECT_EQ(failure.failure, c.failure) << c.what;
        EXPECT_EQ(failure.httpStatus, c.httpStatus) << c.what;
    }
}

TEST(PlayFailure, TagsAreFfmpegsEncoding)
{
    // FFERRTAG(0xF8,'4','0','4') as FFmpeg's headers spell it out.
    EXPECT_EQ(ffmpeg_error::kHttpNotFound, -static_cast<int>(0xF8u | ('4' << 8) | ('0' << 16) | (0x34u << 24)));
    // The letters E, O, F and a space, lowest byte first (0x45, 0x4F, 0x46, 0x20), then negated.
    EXPECT_EQ(ffmpeg_error::kEndOfFile, -0x20464F45);
}

}  // namespace
