#include "sound_output.h"

#include <algorithm>
#include <cstring>

SoundOutput::~SoundOutput()
{
    if (!device_)
        return;
    waveOutReset(device_);
    for (Buffer &buffer : buffers_) {
        if (buffer.prepared)
            waveOutUnprepareHeader(device_, &buffer.header, sizeof buffer.header);
    }
    waveOutClose(device_);
}

bool SoundOutput::Open()
{
    // A stop may come from the window's thread while the device opens.
    std::lock_guard<std::mutex> lock(mutex_);
    if (reset_)
        return false;
    done_.Reset(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    if (!done_)
        return false;
    for (const int rate : {48000, 44100}) {
        WAVEFORMATEX format = {};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = kChannels;
        format.nSamplesPerSec = static_cast<DWORD>(rate);
        format.wBitsPerSample = 16;
        format.nBlockAlign = static_cast<WORD>(kChannels * 2);
        format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
        if (waveOutOpen(&device_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(done_.get()), 0,
                        CALLBACK_EVENT) == MMSYSERR_NOERROR) {
            rate_ = rate;
            break;
        }
        device_ = nullptr;
    }
    if (!device_)
        return false;
    const std::size_t samples = static_cast<std::size_t>(rate_) * kBufferMs / 1000 * kChannels;
    for (Buffer &buffer : buffers_) {
        buffer.samples.assign(samples, 0);
        buffer.header.lpData = reinterpret_cast<LPSTR>(buffer.samples.data());
        buffer.header.dwBufferLength = static_cast<DWORD>(samples * sizeof(std::int16_t));
        if (waveOutPrepareHeader(device_, &buffer.header, sizeof buffer.header) != MMSYSERR_NOERROR)
            return false;
        buffer.prepared = true;
        buffer.header.dwFlags |= WHDR_DONE;  // free until first written
    }
    return true;
}

SoundOutput::Buffer *SoundOutput::FreeBuffer()
{
    if (filling_ >= 0)
        return &buffers_[static_cast<std::size_t>(filling_)];
    for (std::size_t i = 0; i < buffers_.size(); ++i) {
        if (buffers_[i].header.dwFlags & WHDR_DONE) {
            filling_ = static_cast<int>(i);
            filled_ = 0;
            return &buffers_[i];
        }
    }
    return nullptr;
}

bool SoundOutput::SubmitLocked(Buffer &buffer)
{
    buffer.header.dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
    buffer.header.dwBufferLength = static_cast<DWORD>(filled_ * sizeof(std::int16_t));
    filling_ = -1;
    filled_ = 0;
    return waveOutWrite(device_, &buffer.header, sizeof buffer.header) == MMSYSERR_NOERROR;
}

bool SoundOutput::Write(const std::int16_t *samples, int frames, HANDLE stop)
{
    std::size_t left = static_cast<std::size_t>(frames) * kChannels;
    while (left > 0) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (reset_ || !device_)
                return false;
            if (Buffer *buffer = FreeBuffer()) {
                const std::size_t room = buffer->samples.size() - filled_;
                const std::size_t count = std::min(room, left);
                std::memcpy(buffer->samples.data() + filled_, samples, count * sizeof(std::int16_t));
                filled_ += count;
                samples += count;
                left -= count;
                if (filled_ == buffer->samples.size() && !SubmitLocked(*buffer))
                    return false;
                continue;
            }
        }
        const HANDLE waits[2] = {done_.get(), stop};
        if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0)
            return false;
    }
    return true;
}

std::int64_t SoundOutput::Played()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!device_ || reset_)
        return position_;
    MMTIME time = {};
    time.wType = TIME_SAMPLES;
    if (waveOutGetPosition(device_, &time, sizeof time) != MMSYSERR_NOERROR)
        return position_;
    // The counter is 32 bits wide: its steps are added up modulo 2^32.
    DWORD raw = 0;
    DWORD bytesPerUnit = 1;
    if (time.wType == TIME_SAMPLES) {
        raw = time.u.sample;
    } else if (time.wType == TIME_BYTES) {
        raw = time.u.cb;
        bytesPerUnit = kChannels * 2;
    } else {
        return position_;
    }
    position_ += static_cast<DWORD>(raw - lastPosition_) / bytesPerUnit;
    lastPosition_ = raw - static_cast<DWORD>(raw - lastPosition_) % bytesPerUnit;
    return position_;
}

void SoundOutput::Reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    reset_ = true;
    if (device_)
        waveOutReset(device_);
}
