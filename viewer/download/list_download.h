// Downloads of web lists on worker threads, for one window: the window never
// waits; each download's end is posted to it as `message` with the
// download's number in wParam, and its result taken with Take. Starting a
// newer one abandons the older (its result is dropped and nothing posted);
// AbandonAll, as the window goes, leaves no thread, no handle and nothing
// posted after it returns. WinHTTP under Wine 8 cannot be interrupted within
// a call, so an abandoned download ends at its next step, and each step
// waits at most the time-outs.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "web_list_fetch.h"

namespace tvdesk {

class ListDownloads {
public:
    ListDownloads() = default;
    ~ListDownloads() { AbandonAll(); }
    ListDownloads(const ListDownloads &) = delete;
    ListDownloads &operator=(const ListDownloads &) = delete;

    // Starts downloading `address`; its number (never 0).
    unsigned Start(HWND window, UINT message, const std::wstring &address, const FetchLimits &limits);
    // The result of download `number` once posted, when it is the latest;
    // nothing for an older or unknown one.
    std::optional<FetchResult> Take(unsigned number);
    // Whether the latest download is still running.
    bool Running() const;
    void AbandonAll();

private:
    struct Job;
    void Reap(bool all);
    std::vector<std::shared_ptr<Job>> jobs_;  // the latest last
    unsigned last_ = 0;
};

}  // namespace tvdesk
