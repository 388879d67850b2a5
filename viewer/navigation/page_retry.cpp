#include "page_retry.h"

namespace tvdesk {

namespace {

constexpr std::uint32_t kFirstDelayMs = 5000;
constexpr std::uint32_t kLongestDelayMs = 60000;

}  // namespace

std::uint32_t PageRetryDelayMs(int retry)
{
    std::uint32_t delay = kFirstDelayMs;
    for (int i = 1; i < retry && delay < kLongestDelayMs; ++i)
        delay *= 2;
    return delay < kLongestDelayMs ? delay : kLongestDelayMs;
}

bool SchedulePageRetry(PageRetry &retry, std::uint64_t now)
{
    if (retry.waiting)
        return true;
    if (retry.made >= kMostPageRetries) {
        retry.waiting = false;
        return false;
    }
    retry.waiting = true;
    retry.dueAt = now + PageRetryDelayMs(retry.made + 1);
    return true;
}

std::uint32_t PageRetryWait(const PageRetry &retry, std::uint64_t now)
{
    if (!retry.waiting || now >= retry.dueAt)
        return 0;
    return static_cast<std::uint32_t>(retry.dueAt - now);
}

bool TakePageRetry(PageRetry &retry, std::uint64_t now)
{
    if (!retry.waiting || now < retry.dueAt)
        return false;
    retry.waiting = false;
    ++retry.made;
    return true;
}

void ResetPageRetry(PageRetry &retry)
{
    retry = PageRetry{};
}

}  // namespace tvdesk
