// An HTTP/1.1 server of the tests' own on 127.0.0.1, so that downloads and
// streams are tried against answers a case chooses: a redirect, an error, a
// gzipped body, an answer that stalls or breaks off, a server that goes away
// and comes back on the same port. Each connection is served on its own
// thread by the case's handler; Stop ends them all.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "system_handles.h"

struct LoopbackRequest {
    std::string method;
    std::string target;  // the path and query as sent
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case

    // The first header of that (lower-case) name; empty when absent.
    std::string Header(const std::string &name) const;
};

// What a handler writes its answer through. Every call reports whether the
// client still listens and the server still runs.
class LoopbackAnswer {
public:
    virtual ~LoopbackAnswer() = default;
    // The status line and headers; Content-Length and Connection: close are
    // the caller's to give when wanted.
    virtual bool Head(int status, const std::string &reason,
                      const std::vector<std::pair<std::string, std::string>> &headers) = 0;
    virtual bool Body(const std::string &bytes) = 0;
    // Waits for `event` or for the server's end; false on the end.
    virtual bool Wait(HANDLE event) = 0;
};

// A whole answer with a Content-Length; true when it was sent whole.
bool SendWhole(LoopbackAnswer &answer, int status, const std::string &body,
               std::vector<std::pair<std::string, std::string>> headers = {});

using LoopbackHandler = std::function<void(const LoopbackRequest &, LoopbackAnswer &)>;

class LoopbackServer {
public:
    explicit LoopbackServer(LoopbackHandler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer &) = delete;
    LoopbackServer &operator=(const LoopbackServer &) = delete;

    // Listens on 127.0.0.1:`port` (0: a free port); false when it cannot.
    bool Start(std::uint16_t port = 0);
    // Closes the listening socket and every connection, and waits for the
    // handlers to return. The port is free again after it.
    void Stop();

    std::uint16_t Port() const { return port_; }
    // "http://127.0.0.1:PORT" followed by `path`.
    std::string Address(const std::string &path) const;
    std::wstring WideAddress(const std::string &path) const;
    // The requests received so far, in order.
    std::vector<LoopbackRequest> Requests() const;

private:
    struct Connection;
    void AcceptLoop();
    void Serve(Connection &connection);

    LoopbackHandler handler_;
    std::uintptr_t listener_;  // a SOCKET
    std::uint16_t port_ = 0;
    win32::KernelHandle stopping_;  // manual reset: set while the server ends
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<LoopbackRequest> requests_;
    bool winsock_ = false;
};
