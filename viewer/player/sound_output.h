// The sound device through waveOut: 16-bit stereo PCM in a ring of short
// buffers, the audio thread waiting on the device's event for a free one.
// Reset may come from another thread (a stop): it silences the device at
// once, and nothing is written after it.
#pragma once

#include <windows.h>

#include <mmsystem.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "system_handles.h"

class SoundOutput {
public:
    static constexpr int kChannels = 2;

    SoundOutput() = default;
    ~SoundOutput();
    SoundOutput(const SoundOutput &) = delete;
    SoundOutput &operator=(const SoundOutput &) = delete;

    // Opens the default device at the first rate of 48 kHz and 44.1 kHz it
    // takes; false without a device (no sound server under Wine).
    bool Open();
    int SampleRate() const { return rate_; }
    // Queues interleaved frames; waits for a free buffer while the device is
    // busy, until `stop` is set. False once reset or stopped.
    bool Write(const std::int16_t *samples, int frames, HANDLE stop);
    // Sample frames the device has played since it was opened.
    std::int64_t Played();
    // Silences the device now and refuses further writes.
    void Reset();

private:
    static constexpr int kBuffers = 8;
    static constexpr int kBufferMs = 40;

    struct Buffer {
        WAVEHDR header = {};
        std::vector<std::int16_t> samples;
        bool prepared = false;
    };

    bool SubmitLocked(Buffer &buffer);
    Buffer *FreeBuffer();

    std::mutex mutex_;
    HWAVEOUT device_ = nullptr;
    win32::KernelHandle done_;  // auto-reset: the device finished a buffer
    int rate_ = 0;
    bool reset_ = false;
    std::array<Buffer, kBuffers> buffers_;
    DWORD lastPosition_ = 0;  // waveOut's position counter wraps at 32 bits
    std::int64_t position_ = 0;
    int filling_ = -1;  // the buffer being filled, not yet with the device
    std::size_t filled_ = 0;  // its samples so far
};
