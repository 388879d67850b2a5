// The video thread: pictures decoded, timed against the master clock (the
// sound device's whenever the play has sound, else the stream's own) and
// drawn; pictures too late are dropped, damaged ones skipped.
#include "play_session.h"

#include <cmath>

namespace {

// How long the first picture waits for the sound to start before it is
// timed by the stream's clock instead.
constexpr double kAudioStartSeconds = 1.0;
// Packets in a row the decoder may refuse before the play counts as damaged.
constexpr int kMaxRefusedPackets = 200;

// Steady seconds, finer than the tick count's 10 to 16 ms steps.
double Seconds()
{
    LARGE_INTEGER frequency = {};
    LARGE_INTEGER now = {};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

void PlaySession::DecodeVideo()
{
    try {
        PacketOwner packet(av_packet_alloc());
        FrameOwner frame(av_frame_alloc());
        int refused = 0;
        double nextPts = 0;
        VideoTiming timing;
        while (packet && frame && !Halted()) {
            const PacketQueue::Popped popped = videoPackets_.Pop(packet.get());
            if (popped == PacketQueue::Popped::Aborted)
                break;
            // At the end, an empty packet drains the decoder.
            const int sent = avcodec_send_packet(videoDecoder_.get(),
                                                 popped == PacketQueue::Popped::Packet ? packet.get() : nullptr);
            av_packet_unref(packet.get());
            if (sent < 0 && sent != AVERROR(EAGAIN) && popped == PacketQueue::Popped::Packet) {
                if (++refused >= kMaxRefusedPackets) {
                    PlayEnd end;
                    end.error = AVERROR_INVALIDDATA;
                    Fail(end);
                    break;
                }
                continue;
            }
            while (!Halted() && avcodec_receive_frame(videoDecoder_.get(), frame.get()) >= 0) {
                refused = 0;
                double pts = nextPts;
                if (frame->best_effort_timestamp != AV_NOPTS_VALUE)
                    pts = static_cast<double>(frame->best_effort_timestamp) * av_q2d(videoTimeBase_);
                nextPts = pts + 0.04;
                // A picture that grew beyond the bounds mid-stream is skipped.
                if (frame->width > 0 && frame->height > 0 && frame->width <= 4096 && frame->height <= 2160)
                    ShowFrame(frame.get(), pts, timing);
                av_frame_unref(frame.get());
            }
            if (popped == PacketQueue::Popped::Finished)
                break;
        }
    } catch (...) {
        Fail(PlayEnd{});
    }
    SetEvent(videoDone_.get());
}

bool PlaySession::ShowFrame(const AVFrame *frame, double pts, VideoTiming &timing)
{
    const bool audioMaster = soundOpen_ && audioStream_ >= 0;
    if (!timing.started) {
        timing.started = true;
        timing.firstSeen = Seconds();
    }
    while (!Halted()) {
        const double now = Seconds();
        double clock = 0;
        bool fromAudio = false;
        if (audioMaster && AudioClock(clock) && !timing.audioWatch.Stands(clock, now)) {
            fromAudio = true;
        } else if (audioMaster && now - timing.firstSeen < kAudioStartSeconds) {
            Wait(10);
            continue;
        } else {
            clock = timing.streamClock.Read(pts, now);
        }
        const FrameDecision decision = DecideFrame(pts, clock, framesShown_ == 0 ? 1e9 : now - timing.lastShown);
        if (decision.action == FrameAction::Wait) {
            Wait(static_cast<DWORD>(decision.waitMs));
            continue;
        }
        if (decision.action == FrameAction::Drop)
            return false;
        if (!view_.Present(frame))
            return false;
        timing.lastShown = Seconds();
        videoWidth_ = static_cast<std::uint32_t>(frame->width);
        videoHeight_ = static_cast<std::uint32_t>(frame->height);
        avOffsetMs_ = fromAudio ? static_cast<std::int64_t>(std::lround((pts - clock) * 1000)) : 0;
        if (++framesShown_ == 1)
            SetState(TVPLAYER_PLAYING);
        return true;
    }
    return false;
}
