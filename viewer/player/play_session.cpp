/*
 * Runs the life of one play: start, interruption, failure, status and stop. Start launches the
 * demuxing thread, and FFmpeg polls Interrupt, which ends a blocked call on a halt or a missed
 * deadline. Fail and Stop halt the threads the same way, through halted_, the halt_ event and the
 * aborted queues, but only Stop joins them, since Fail also runs on the play's own threads.
 */
#include "play_session.h"

#include <utility>

// halt_ begins unset, the two done events begin set: a wait on them returns at once until
// something resets them.
PlaySession::PlaySession(PlayRequest request, PictureView &view, const VolumeSetting &volume)
    : request_(std::move(request)), view_(view), volume_(volume),
      halt_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      videoDone_(CreateEventW(nullptr, TRUE, TRUE, nullptr)),
      audioDone_(CreateEventW(nullptr, TRUE, TRUE, nullptr))
{
}

PlaySession::~PlaySession() { Stop(); }

bool PlaySession::Start()
{
    if (!halt_ || !videoDone_ || !audioDone_)
        return false;
    // Set before the thread exists, because the deadline is a plain integer that ShouldInterrupt
    // reads.
    connectDeadlineMs_ = GetTickCount64() + request_.connectTimeoutMs;
    SetState(TVPLAYER_CONNECTING);
    try {
        demuxer_ = std::thread([this] { Demux(); });
    } catch (...) {
        return false;
    }
    return true;
}

void PlaySession::Stop()
{
    // Set first, so that SetState and Fail turn back. A thread already past their check may still
    // post, but it is joined before Stop returns.
    stopping_ = true;
    halted_ = true;
    if (halt_)
        SetEvent(halt_.get());
    // The sound ends here, not when the audio thread next looks.
    sound_.Reset();
    videoPackets_.Abort();
    audioPackets_.Abort();
    // The demuxer first: it is the one that starts the decoders.
    for (std::thread *thread : {&demuxer_, &videoThread_, &audioThread_}) {
        // Not joinable when never started or already joined, which lets the destructor call Stop
        // again.
        if (thread->joinable())
            thread->join();
    }
    // Freed only after the joins, as the decoding threads use them without a lock.
    videoDecoder_.reset();
    audioDecoder_.reset();
}

int PlaySession::Interrupt(void *opaque) { return static_cast<PlaySession *>(opaque)->ShouldInterrupt() ? 1 : 0; }

bool PlaySession::ShouldInterrupt()
{
    if (halted_)
        return true;
    const std::uint64_t now = GetTickCount64();
    // lastDataMs_ starts at 0, so it must be stored before connecting_ turns false, or the whole
    // uptime counts as a stall. With a limit of 10000, data last seen at 50000 interrupts from
    // 60000 on.
    if (connecting_) {
        if (now >= connectDeadlineMs_) {
            connectTimedOut_ = true;
            return true;
        }
    } else if (now - lastDataMs_.load() >= request_.stallTimeoutMs) {
        stalled_ = true;
        return true;
    }
    return false;
}

void PlaySession::SetState(TvPlayerState state)
{
    // Check, change and post happen under one lock, so messages leave in the order of the states.
    // TVPLAYER_FAILED is final.
    std::lock_guard<std::mutex> lock(stateMutex_);
    if (stopping_ || state_ == state || state_ == TVPLAYER_FAILED)
        return;
    state_ = state;
    PostMessageW(request_.notify, request_.message, request_.serial, state);
}

void PlaySession::Fail(const PlayEnd &end)
{
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        if (state_ == TVPLAYER_FAILED || stopping_)
            return;
        failure_ = FailureOf(end);
        // DecodeVideo reports an exception as an empty PlayEnd, which FailureOf reads as no
        // failure.
        if (failure_.failure == TVPLAYER_NO_FAILURE)
            failure_.failure = TVPLAYER_OTHER;
        state_ = TVPLAYER_FAILED;
        PostMessageW(request_.notify, request_.message, request_.serial, TVPLAYER_FAILED);
    }
    // Whatever still runs ends now; the last picture stays in the window.
    halted_ = true;
    SetEvent(halt_.get());
    sound_.Reset();
    videoPackets_.Abort();
    audioPackets_.Abort();
}

bool PlaySession::AudioClock(double &time)
{
    std::lock_guard<std::mutex> lock(clockMutex_);
    return soundOpen_ && timeline_.TimeAt(sound_.Played(), time);
}

void PlaySession::Fill(TvPlayerStatus &status)
{
    status.play = request_.serial;
    {
        // Read under the lock Fail writes under, so a failed state comes with its reason.
        std::lock_guard<std::mutex> lock(stateMutex_);
        status.state = state_;
        status.failure = failure_.failure;
        status.httpStatus = failure_.httpStatus;
    }
    status.noSound = noSound_ ? 1 : 0;
    status.videoWidth = videoWidth_;
    status.videoHeight = videoHeight_;
    status.framesShown = framesShown_;
    {
        std::lock_guard<std::mutex> lock(clockMutex_);
        status.audioFramesPlayed = soundOpen_ ? static_cast<std::uint64_t>(sound_.Played()) : 0;
    }
    status.avOffsetMs = avOffsetMs_;
}
