// The audio thread: sound decoded, resampled by swresample to the device's
// 16-bit stereo at its rate, the volume applied to the samples, handed to
// the device with the stream time of each run (the audio clock).
#include "play_session.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace {

constexpr int kMaxRefusedPackets = 200;
constexpr int kMinRate = 8000;
constexpr int kMaxRate = 192000;
constexpr int kMaxChannels = 8;

void ApplyVolume(std::int16_t *samples, std::size_t count, int percent, bool muted)
{
    if (muted || percent <= 0) {
        for (std::size_t i = 0; i < count; ++i)
            samples[i] = 0;
        return;
    }
    if (percent >= 100)
        return;
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(samples[i] * percent / 100);
}

}  // namespace

void PlaySession::DecodeAudio()
{
    try {
        PacketOwner packet(av_packet_alloc());
        FrameOwner frame(av_frame_alloc());
        ResamplerOwner resampler(swr_alloc());
        FrameOwner converted(av_frame_alloc());
        int refused = 0;
        while (packet && frame && resampler && converted && !Halted()) {
            const PacketQueue::Popped popped = audioPackets_.Pop(packet.get());
            if (popped != PacketQueue::Popped::Packet)
                break;  // a few milliseconds at the end are not worth a drain
            const int sent = avcodec_send_packet(audioDecoder_.get(), packet.get());
            av_packet_unref(packet.get());
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                // Damaged sound is skipped; only nothing but damage fails.
                if (++refused >= kMaxRefusedPackets) {
                    PlayEnd end;
                    end.error = AVERROR_INVALIDDATA;
                    Fail(end);
                    break;
                }
                continue;
            }
            while (!Halted() && avcodec_receive_frame(audioDecoder_.get(), frame.get()) >= 0) {
                refused = 0;
                const bool played = PlayAudioFrame(frame.get(), resampler, converted);
                av_frame_unref(frame.get());
                if (!played)
                    break;
            }
        }
    } catch (...) {
        Fail(PlayEnd{});
    }
    SetEvent(audioDone_.get());
}

bool PlaySession::PlayAudioFrame(const AVFrame *frame, ResamplerOwner &resampler, FrameOwner &converted)
{
    if (frame->sample_rate < kMinRate || frame->sample_rate > kMaxRate || frame->ch_layout.nb_channels < 1 ||
        frame->ch_layout.nb_channels > kMaxChannels || frame->nb_samples <= 0)
        return true;  // out of bounds: skipped
    av_frame_unref(converted.get());
    converted->format = AV_SAMPLE_FMT_S16;
    converted->sample_rate = sound_.SampleRate();
    const AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (av_channel_layout_copy(&converted->ch_layout, &stereo) < 0)
        return true;
    // swresample sets itself up from the first frame, and again whenever the
    // stream's sound format changes.
    int result = swr_convert_frame(resampler.get(), converted.get(), frame);
    if (result == AVERROR_INPUT_CHANGED) {
        swr_close(resampler.get());
        result = swr_config_frame(resampler.get(), converted.get(), frame);
        if (result >= 0)
            result = swr_init(resampler.get());
        if (result >= 0)
            result = swr_convert_frame(resampler.get(), converted.get(), frame);
    }
    const int frames = converted->nb_samples;
    if (result < 0 || frames <= 0)
        return true;
    auto *samples = reinterpret_cast<std::int16_t *>(converted->data[0]);
    ApplyVolume(samples, static_cast<std::size_t>(frames) * SoundOutput::kChannels, volume_.percent, volume_.muted);
    double start = 0;
    if (frame->best_effort_timestamp != AV_NOPTS_VALUE)
        start = static_cast<double>(frame->best_effort_timestamp) * av_q2d(audioTimeBase_);
    {
        std::lock_guard<std::mutex> lock(clockMutex_);
        timeline_.Append(start, frames);
    }
    if (!sound_.Write(samples, frames, halt_.get()))
        return false;
    if (videoStream_ < 0)
        SetState(TVPLAYER_PLAYING);
    return true;
}
