// One play of one address: a demuxing thread that opens the address with
// FFmpeg and reads its packets, and a thread per decoder (picture, sound)
// fed through bounded queues. The window's thread only starts it, reads its
// status and stops it: it never waits on the network. Every FFmpeg call that
// may block is ended by the interrupt callback: on a stop, on the connect
// deadline, on the stall deadline, and once the play has failed.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ffmpeg_owners.h"
#include "packet_queue.h"
#include "picture_geometry.h"
#include "picture_view.h"
#include "play_clock.h"
#include "play_failure.h"
#include "sound_output.h"
#include "system_handles.h"
#include "tvplayer_api.h"

// The volume the player applies to the samples, shared by its plays.
struct VolumeSetting {
    std::atomic<int> percent{100};
    std::atomic<bool> muted{false};
};

struct PlayRequest {
    std::string address;    // ASCII
    std::string whitelist;  // FFmpeg's protocol whitelist for it
    std::string userAgent;
    std::string referrer;
    std::uint32_t connectTimeoutMs;
    std::uint32_t stallTimeoutMs;
    std::uint32_t serial;
    HWND notify;
    UINT message;
    PictureSize area;  // the window's size when the play began
};

class PlaySession {
public:
    PlaySession(PlayRequest request, PictureView &view, const VolumeSetting &volume);
    ~PlaySession();
    PlaySession(const PlaySession &) = delete;
    PlaySession &operator=(const PlaySession &) = delete;

    // Starts the demuxing thread; false when no thread could be made.
    bool Start();
    // Ends the play at once: its sound stops before this returns, its
    // threads are joined and it posts nothing more.
    void Stop();
    void Fill(TvPlayerStatus &status);
    std::uint32_t Serial() const { return request_.serial; }

private:
    static int Interrupt(void *opaque);
    // FFmpeg's own opener of the play's connections, which OpenChecked wraps.
    int (*defaultOpen_)(AVFormatContext *, AVIOContext **, const char *, int, AVDictionary **) = nullptr;
    bool ShouldInterrupt();
    void SetState(TvPlayerState state);
    void Fail(const PlayEnd &end);
    bool Halted() const { return halted_.load(); }
    void Wait(DWORD ms) { WaitForSingleObject(halt_.get(), ms); }

    // The demuxing thread and its steps (play_demux.cpp).
    void Demux();
    int Open(InputOwner &input);
    static int OpenChecked(AVFormatContext *context, AVIOContext **pb, const char *url, int flags,
                           AVDictionary **options);
    int ChooseStreams(AVFormatContext *input);
    int OpenDecoder(AVStream *stream, CodecOwner &decoder);
    int ReadPackets(AVFormatContext *input);

    // The video thread's own timing state.
    struct VideoTiming {
        StreamClock streamClock;
        bool started = false;
        double firstSeen = 0;  // steady seconds at the first decoded picture
        double lastShown = 0;
        ClockWatch audioWatch;
    };
    void DecodeVideo();  // play_video.cpp
    bool ShowFrame(const AVFrame *frame, double pts, VideoTiming &timing);
    void DecodeAudio();  // play_audio.cpp
    bool PlayAudioFrame(const AVFrame *frame, ResamplerOwner &resampler, FrameOwner &converted);
    // The stream time the sound device is at; false before it has any.
    bool AudioClock(double &time);

    PlayRequest request_;
    PictureView &view_;
    const VolumeSetting &volume_;

    win32::KernelHandle halt_;  // manual reset: set on a stop or a failure
    std::atomic<bool> halted_{false};
    std::atomic<bool> stopping_{false};
    std::atomic<bool> connecting_{true};
    std::atomic<std::uint64_t> lastDataMs_{0};
    std::uint64_t connectDeadlineMs_ = 0;
    std::atomic<bool> connectTimedOut_{false};
    std::atomic<bool> stalled_{false};

    std::mutex stateMutex_;
    std::atomic<int> state_{TVPLAYER_IDLE};
    PlayFailure failure_ = {TVPLAYER_NO_FAILURE, 0};
    std::atomic<bool> noSound_{false};
    std::atomic<std::uint32_t> videoWidth_{0};
    std::atomic<std::uint32_t> videoHeight_{0};
    std::atomic<std::uint64_t> framesShown_{0};
    std::atomic<std::int64_t> avOffsetMs_{0};

    // Set up by the demuxing thread before it starts the decoders; given
    // back by Stop after every thread is joined.
    int videoStream_ = -1;
    int audioStream_ = -1;
    AVRational videoTimeBase_ = {1, 90000};
    AVRational audioTimeBase_ = {1, 90000};
    CodecOwner videoDecoder_;
    CodecOwner audioDecoder_;
    PacketQueue videoPackets_;
    PacketQueue audioPackets_;
    win32::KernelHandle videoDone_;  // manual reset: the video thread ended
    win32::KernelHandle audioDone_;

    SoundOutput sound_;
    bool soundOpen_ = false;
    std::mutex clockMutex_;  // the timeline and the device's position together
    AudioTimeline timeline_{48000};

    std::thread demuxer_;
    std::thread videoThread_;
    std::thread audioThread_;
};
