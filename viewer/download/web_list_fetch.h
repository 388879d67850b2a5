// Downloading a web list with WinHTTP, synchronously (the caller's thread
// waits; list_download.h runs it on a worker): the system's proxy, at most
// kMostListRedirects redirects (followed here, each checked), gzip, a
// connect and a total time-out, the list's bound on what is received and on
// what it unpacks to.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

namespace tvdesk {

struct FetchLimits {
    DWORD connectMs = 15000;  // to reach the server
    DWORD totalMs = 120000;   // the whole download, redirects and all
};

struct FetchResult {
    bool ok = false;
    std::string bytes;  // when ok: the whole list, unpacked
    std::string error;  // when not: why, for the title and the dialog
};

// Fetches `address` (http or https; anything else is refused). `abandoned`
// set by another thread ends it at the next step, as a failure.
FetchResult FetchWebList(const std::wstring &address, const FetchLimits &limits, const std::atomic<bool> &abandoned);

}  // namespace tvdesk
