/*
 * Runs each fetch on its own thread and hands the result back through a window message. Start
 * silences the older jobs and adds a new one at the end of `jobs_`; the thread stores its result,
 * sets `done` and posts; Take joins the thread and removes the job. A job's mutex makes clearing
 * its window and posting to it exclude each other, so nothing is posted once the window is
 * cleared.
 */
#include "list_download.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace tvdesk {

struct ListDownloads::Job {
    unsigned number = 0;
    std::atomic<bool> abandoned{false};
    std::atomic<bool> done{false};
    std::mutex mutex;  // guards `window` against the post
    HWND window = nullptr;
    FetchResult result;
    std::thread thread;
};

unsigned ListDownloads::Start(HWND window, UINT message, const std::wstring &address, const FetchLimits &limits)
{
    for (const std::shared_ptr<Job> &job : jobs_) {
        const std::lock_guard<std::mutex> lock(job->mutex);
        job->abandoned = true;
        job->window = nullptr;
    }
    // Joins just the finished threads, so the window does not wait for a running fetch.
    Reap(false);
    auto job = std::make_shared<Job>();
    // Skips 0 when the counter wraps round.
    job->number = ++last_ == 0 ? ++last_ : last_;
    job->window = window;
    Job *raw = job.get();
    // The thread touches only its job, which the list keeps until it is joined.
    job->thread = std::thread([raw, message, address, limits] {
        FetchResult result = FetchWebList(address, limits, raw->abandoned);
        const std::lock_guard<std::mutex> lock(raw->mutex);
        raw->result = std::move(result);
        raw->done = true;
        if (raw->window)
            PostMessageW(raw->window, message, raw->number, 0);
    });
    jobs_.push_back(std::move(job));
    return jobs_.back()->number;
}

std::optional<FetchResult> ListDownloads::Take(unsigned number)
{
    if (jobs_.empty() || jobs_.back()->number != number || !jobs_.back()->done)
        return std::nullopt;
    Job &job = *jobs_.back();
    // `done` is set just before the thread ends, so this wait is short.
    job.thread.join();
    FetchResult result = std::move(job.result);
    jobs_.pop_back();
    return result;
}

bool ListDownloads::Running() const
{
    return !jobs_.empty() && !jobs_.back()->abandoned && !jobs_.back()->done;
}

void ListDownloads::AbandonAll()
{
    for (const std::shared_ptr<Job> &job : jobs_) {
        const std::lock_guard<std::mutex> lock(job->mutex);
        job->abandoned = true;
        job->window = nullptr;
    }
    Reap(true);
}

void ListDownloads::Reap(bool all)
{
    for (auto job = jobs_.begin(); job != jobs_.end();) {
        if (all || (*job)->done) {
            (*job)->thread.join();
            job = jobs_.erase(job);
        } else {
            ++job;
        }
    }
}

}  // namespace tvdesk
