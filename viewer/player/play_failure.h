// Why a play ended, decided from FFmpeg's error code and what the engine
// itself saw (its deadlines, its own look-up of the host). Portable: FFmpeg's
// codes are plain integers (negative errno values and four-byte tags), so the
// table is tested natively; the DLL checks at compile time that its tags are
// FFmpeg's.
#pragma once

#include <cstdint>

#include "tvplayer_states.h"

// FFmpeg's FFERRTAG: a negated four-byte tag.
constexpr int ErrorTag(unsigned a, unsigned b, unsigned c, unsigned d)
{
    return -static_cast<int>(a | (b << 8) | (c << 16) | (d << 24));
}

namespace ffmpeg_error {
constexpr int kEndOfFile = ErrorTag('E', 'O', 'F', ' ');
constexpr int kExit = ErrorTag('E', 'X', 'I', 'T');
constexpr int kInvalidData = ErrorTag('I', 'N', 'D', 'A');
constexpr int kPatchWelcome = ErrorTag('P', 'A', 'W', 'E');
constexpr int kDecoderNotFound = ErrorTag(0xF8, 'D', 'E', 'C');
constexpr int kDemuxerNotFound = ErrorTag(0xF8, 'D', 'E', 'M');
constexpr int kProtocolNotFound = ErrorTag(0xF8, 'P', 'R', 'O');
constexpr int kStreamNotFound = ErrorTag(0xF8, 'S', 'T', 'R');
constexpr int kHttpBadRequest = ErrorTag(0xF8, '4', '0', '0');
constexpr int kHttpUnauthorized = ErrorTag(0xF8, '4', '0', '1');
constexpr int kHttpForbidden = ErrorTag(0xF8, '4', '0', '3');
constexpr int kHttpNotFound = ErrorTag(0xF8, '4', '0', '4');
constexpr int kHttpOther4xx = ErrorTag(0xF8, '4', 'X', 'X');
constexpr int kHttpServerError = ErrorTag(0xF8, '5', 'X', 'X');
}  // namespace ffmpeg_error

// What the engine knew when the play ended.
struct PlayEnd {
    int error = 0;                // FFmpeg's code (negative); 0 for none
    bool hostUnresolved = false;  // the engine's own look-up found no such host
    bool refused = false;         // the engine's own connect was refused
    bool connectTimedOut = false; // the connect deadline interrupted FFmpeg
    bool stalled = false;         // the stall deadline interrupted FFmpeg
};

struct PlayFailure {
    TvPlayerFailure failure;
    std::int32_t httpStatus;  // the status FFmpeg names; 0 for a class (4xx, 5xx) or no HTTP failure
};

PlayFailure FailureOf(const PlayEnd &end);
