// The packets the demuxing thread hands to one decoding thread, bounded in
// count and bytes: a full queue holds the demuxer back instead of growing.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

#include "ffmpeg_owners.h"

class PacketQueue {
public:
    enum class Popped { Packet, Finished, Aborted };

    // Waits while the queue is full; false once aborted. Takes the packet's
    // data (the packet is left blank).
    bool Push(AVPacket *packet);
    // Waits for a packet; Finished once the demuxer said no more come and
    // all were taken.
    Popped Pop(AVPacket *packet);
    void Finish();
    void Abort();

private:
    static constexpr std::size_t kMaxPackets = 1000;
    static constexpr std::size_t kMaxBytes = 8u << 20;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<PacketOwner> packets_;
    std::size_t bytes_ = 0;
    bool finished_ = false;
    bool aborted_ = false;
};
