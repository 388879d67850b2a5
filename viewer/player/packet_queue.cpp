/*
 * Hands packets from one thread to another under one mutex. A single condition variable wakes both
 * sides: the pusher waiting for room and the popper waiting for data, so each change notifies all.
 */
#include "packet_queue.h"

bool PacketQueue::Push(AVPacket *packet)
{
    PacketOwner owned(av_packet_alloc());
    if (!owned)
        return false;
    // Moved before the wait, so the caller's packet is blank even when an abort makes this return
    // false.
    av_packet_move_ref(owned.get(), packet);
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return aborted_ || (packets_.size() < kMaxPackets && bytes_ < kMaxBytes); });
    if (aborted_)
        return false;
    bytes_ += static_cast<std::size_t>(owned->size);
    packets_.push_back(std::move(owned));
    changed_.notify_all();
    return true;
}

PacketQueue::Popped PacketQueue::Pop(AVPacket *packet)
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return aborted_ || finished_ || !packets_.empty(); });
    // An abort wins over packets still queued, while a finish lets them drain first.
    if (aborted_)
        return Popped::Aborted;
    if (packets_.empty())
        return Popped::Finished;
    PacketOwner owned = std::move(packets_.front());
    packets_.pop_front();
    bytes_ -= static_cast<std::size_t>(owned->size);
    changed_.notify_all();
    lock.unlock();
    av_packet_move_ref(packet, owned.get());
    return Popped::Packet;
}

void PacketQueue::Finish()
{
    std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
    changed_.notify_all();
}

void PacketQueue::Abort()
{
    std::lock_guard<std::mutex> lock(mutex_);
    aborted_ = true;
    changed_.notify_all();
}
