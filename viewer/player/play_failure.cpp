/*
 * Sorts the end of a play into one failure kind, with an HTTP status where the code names one.
 * FailureOf looks at the engine's own flags first, then searches a constant table for the error
 * code, and answers TVPLAYER_OTHER when no row fits. Nothing here keeps state, so the result
 * depends on the given PlayEnd alone.
 */
#include "play_failure.h"

#include <cerrno>

namespace {

// Winsock's numbers, which FFmpeg passes on negated where it reads a
// socket's error itself (a refused non-blocking connect, a reset).
constexpr int kWsaConnectionAborted = 10053;
constexpr int kWsaConnectionReset = 10054;
constexpr int kWsaTimedOut = 10060;
constexpr int kWsaConnectionRefused = 10061;
constexpr int kWsaHostUnreachable = 10065;
constexpr int kWsaNetworkUnreachable = 10051;

// One row of the table, matched by exact equality with the negative code.
struct ErrorRule {
    int error;
    TvPlayerFailure failure;
    std::int32_t httpStatus;
};

// The errno and Winsock rows stand side by side because the two number the same event differently
// on Windows. kHttpNotFound carries 404, while kHttpOther4xx covers a whole class and so carries
// 0.
constexpr ErrorRule kRules[] = {
    {ffmpeg_error::kEndOfFile, TVPLAYER_ENDED, 0},
    {ffmpeg_error::kInvalidData, TVPLAYER_DAMAGED, 0},
    {ffmpeg_error::kPatchWelcome, TVPLAYER_UNSUPPORTED, 0},
    {ffmpeg_error::kDecoderNotFound, TVPLAYER_UNSUPPORTED, 0},
    {ffmpeg_error::kDemuxerNotFound, TVPLAYER_UNSUPPORTED, 0},
    {ffmpeg_error::kProtocolNotFound, TVPLAYER_UNSUPPORTED, 0},
    {ffmpeg_error::kStreamNotFound, TVPLAYER_UNSUPPORTED, 0},
    {-ENOSYS, TVPLAYER_UNSUPPORTED, 0},
    {ffmpeg_error::kHttpNotFound, TVPLAYER_NOT_FOUND, 404},
    {ffmpeg_error::kHttpBadRequest, TVPLAYER_HTTP_ERROR, 400},
    {ffmpeg_error::kHttpUnauthorized, TVPLAYER_HTTP_ERROR, 401},
    {ffmpeg_error::kHttpForbidden, TVPLAYER_HTTP_ERROR, 403},
    {ffmpeg_error::kHttpOther4xx, TVPLAYER_HTTP_ERROR, 0},
    {ffmpeg_error::kHttpServerError, TVPLAYER_HTTP_ERROR, 0},
    {-ECONNREFUSED, TVPLAYER_REFUSED, 0},
    {-ECONNRESET, TVPLAYER_REFUSED, 0},
    {-ECONNABORTED, TVPLAYER_REFUSED, 0},
    {-EPIPE, TVPLAYER_REFUSED, 0},
    {-kWsaConnectionRefused, TVPLAYER_REFUSED, 0},
    {-kWsaConnectionReset, TVPLAYER_REFUSED, 0},
    {-kWsaConnectionAborted, TVPLAYER_REFUSED, 0},
    {-EHOSTUNREACH, TVPLAYER_REFUSED, 0},
    {-ENETUNREACH, TVPLAYER_REFUSED, 0},
    {-kWsaHostUnreachable, TVPLAYER_REFUSED, 0},
    {-kWsaNetworkUnreachable, TVPLAYER_REFUSED, 0},
    {-ETIMEDOUT, TVPLAYER_TIMED_OUT, 0},
    {-kWsaTimedOut, TVPLAYER_TIMED_OUT, 0},
};

}  // namespace

PlayFailure FailureOf(const PlayEnd &end)
{
    // The engine's own reasons first: its deadlines end FFmpeg's calls with
    // the same code as a stop does.
    if (end.hostUnresolved)
        return {TVPLAYER_NO_SUCH_HOST, 0};
    if (end.refused)
        return {TVPLAYER_REFUSED, 0};
    if (end.stalled)
        return {TVPLAYER_STALLED, 0};
    if (end.connectTimedOut)
        return {TVPLAYER_TIMED_OUT, 0};
    // Tested after the flags, so a refused connect with error 0 is still a failure.
    if (end.error == 0)
        return {TVPLAYER_NO_FAILURE, 0};
    for (const ErrorRule &rule : kRules) {
        if (rule.error == end.error)
            return {rule.failure, rule.httpStatus};
    }
    // kExit has no row: an interrupted call with no flag set ends here.
    return {TVPLAYER_OTHER, 0};
}
