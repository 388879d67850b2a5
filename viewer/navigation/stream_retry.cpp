#include "stream_retry.h"

namespace tvdesk {

namespace {

void NextAddress(StreamRetry &retry, std::size_t count)
{
    retry.address = count ? (retry.address + 1) % count : 0;
}

}  // namespace

void StartStreamRetry(StreamRetry &retry)
{
    retry = StreamRetry{};
}

StreamStep StreamFailed(StreamRetry &retry, std::size_t count, std::uint64_t now)
{
    if (retry.schedule.waiting)
        return StreamStep::Wait;
    if (retry.tried < count) {
        NextAddress(retry, count);
        ++retry.tried;
        return StreamStep::PlayNext;
    }
    return SchedulePageRetry(retry.schedule, now) ? StreamStep::Wait : StreamStep::GiveUp;
}

bool TakeStreamRetry(StreamRetry &retry, std::size_t count, std::uint64_t now)
{
    if (!TakePageRetry(retry.schedule, now))
        return false;
    NextAddress(retry, count);
    retry.tried = 1;
    return true;
}

void StreamPlaying(StreamRetry &retry)
{
    ResetPageRetry(retry.schedule);
    retry.tried = 1;
}

}  // namespace tvdesk
