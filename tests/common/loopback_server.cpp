#include <winsock2.h>
#include <ws2tcpip.h>

#include "loopback_server.h"

#include <algorithm>
#include <cctype>

#include "unique_handle.h"
#include "wide_text.h"

namespace {

struct SocketTraits {
    using Handle = std::uintptr_t;
    static Handle None() { return INVALID_SOCKET; }
    static bool IsValid(Handle handle) { return handle != INVALID_SOCKET; }
    static void Close(Handle handle) { closesocket(handle); }
};
using Socket = win32::UniqueHandle<SocketTraits>;

// A request's head: more than this is no request of ours.
constexpr std::size_t kHeadLimit = 64 * 1024;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trimmed(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// Parses "METHOD TARGET HTTP/1.x" and its header lines; false for anything else.
bool ParseHead(const std::string &head, LoopbackRequest &request)
{
    std::size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    const std::size_t space1 = first.find(' ');
    const std::size_t space2 = first.rfind(' ');
    if (space1 == std::string::npos || space2 == space1)
        return false;
    request.method = first.substr(0, space1);
    request.target = first.substr(space1 + 1, space2 - space1 - 1);
    while (lineEnd != std::string::npos && lineEnd + 2 < head.size()) {
        const std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        request.headers.emplace_back(Lower(Trimmed(line.substr(0, colon))), Trimmed(line.substr(colon + 1)));
    }
    return true;
}

}  // namespace

std::string LoopbackRequest::Header(const std::string &name) const
{
    for (const auto &[key, value] : headers)
        if (key == name)
            return value;
    return {};
}

bool SendWhole(LoopbackAnswer &answer, int status, const std::string &body,
               std::vector<std::pair<std::string, std::string>> headers)
{
    headers.emplace_back("Content-Length", std::to_string(body.size()));
    headers.emplace_back("Connection", "close");
    const char *reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Status";
    return answer.Head(status, reason, headers) && answer.Body(body);
}

struct LoopbackServer::Connection final : LoopbackAnswer {
    Socket socket;
    HANDLE stopping = nullptr;
    std::thread thread;

    bool Send(const std::string &bytes)
    {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const int chunk = static_cast<int>(std::min<std::size_t>(bytes.size() - sent, 1 << 20));
            const int n = send(socket.get(), bytes.data() + sent, chunk, 0);
            if (n <= 0)
                return false;
            sent += static_cast<std::size_t>(n);
        }
        return WaitForSingleObject(stopping, 0) != WAIT_OBJECT_0;
    }

    bool Head(int status, const std::string &reason,
              const std::vector<std::pair<std::string, std::string>> &headers) override
    {
        std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
        for (const auto &[name, value] : headers)
            head += name + ": " + value + "\r\n";
        return Send(head + "\r\n");
    }
    bool Body(const std::string &bytes) override { return Send(bytes); }
    bool Wait(HANDLE event) override
    {
        const HANDLE handles[] = {stopping, event};
        return WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0 + 1;
    }
};

LoopbackServer::LoopbackServer(LoopbackHandler handler)
    : handler_(std::move(handler)), listener_(INVALID_SOCKET),
      stopping_(CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
    WSADATA data;
    winsock_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

LoopbackServer::~LoopbackServer()
{
    Stop();
    if (winsock_)
        WSACleanup();
}

bool LoopbackServer::Start(std::uint16_t port)
{
    Stop();
    if (!winsock_ || !stopping_)
        return false;
    Socket listener(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    if (!listener)
        return false;
    // The same port again at once after Stop: a server that comes back.
    const BOOL reuse = TRUE;
    setsockopt(listener.get(), SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char *>(&reuse), sizeof reuse);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    int length = sizeof address;
    if (bind(listener.get(), reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        listen(listener.get(), SOMAXCONN) != 0 ||
        getsockname(listener.get(), reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return false;
    port_ = ntohs(address.sin_port);
    ResetEvent(stopping_.get());
    listener_ = listener.Detach();
    acceptor_ = std::thread([this] { AcceptLoop(); });
    return true;
}

void LoopbackServer::Stop()
{
    if (!acceptor_.joinable())
        return;
    SetEvent(stopping_.get());
    // Closing the listener ends accept(); shutting the connections down ends
    // their blocking reads and sends.
    closesocket(listener_);
    listener_ = INVALID_SOCKET;
    acceptor_.join();
    std::vector<std::unique_ptr<Connection>> connections;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        connections.swap(connections_);
    }
    for (auto &connection : connections)
        shutdown(connection->socket.get(), SD_BOTH);
    for (auto &connection : connections)
        connection->thread.join();
}

void LoopbackServer::AcceptLoop()
{
    for (;;) {
        Socket client(accept(listener_, nullptr, nullptr));
        if (!client)
            return;
        std::lock_guard<std::mutex> lock(mutex_);
        if (WaitForSingleObject(stopping_.get(), 0) == WAIT_OBJECT_0)
            return;
        auto connection = std::make_unique<Connection>();
        connection->socket = std::move(client);
        connection->stopping = stopping_.get();
        Connection &served = *connection;
        connections_.push_back(std::move(connection));
        served.thread = std::thread([this, &served] { Serve(served); });
    }
}

void LoopbackServer::Serve(Connection &connection)
{
    // One request per connection: every answer closes it.
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
        const int n = recv(connection.socket.get(), buffer, sizeof buffer, 0);
        if (n <= 0 || head.size() + static_cast<std::size_t>(n) > kHeadLimit)
            return;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    LoopbackRequest request;
    if (!ParseHead(head.substr(0, head.find("\r\n\r\n") + 2), request))
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
    }
    handler_(request, connection);
    shutdown(connection.socket.get(), SD_SEND);
}

std::string LoopbackServer::Address(const std::string &path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::wstring LoopbackServer::WideAddress(const std::string &path) const
{
    return win32::Utf8ToWide(Address(path));
}

std::vector<LoopbackRequest> LoopbackServer::Requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}
