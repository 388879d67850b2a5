/*
 * Tests whether an address's server can be found and takes a connection, by a name look-up and a
 * non-blocking TCP connect to the first result. NoSuchHost and Refused are given only on a
 * definite answer from the network; schemes not listed and local errors count as Reachable.
 * Winsock must be running already, which avformat_network_init in CreatePlayer sees to.
 */
#include "server_probe.h"

#include <winsock2.h>
#include <ws2tcpip.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstring>

namespace {

struct DefaultPort {
    const char *scheme;
    int port;
};

// The schemes that connect over TCP; the others are not probed.
constexpr DefaultPort kTcpSchemes[] = {
    {"http", 80}, {"https", 443}, {"hls+http", 80}, {"hls+https", 443}, {"rtmp", 1935}, {"rtsp", 554},
};

// Frees the look-up's result on every way out of ProbeServer.
struct AddressList {
    addrinfo *first = nullptr;
    ~AddressList()
    {
        if (first)
            freeaddrinfo(first);
    }
};

// Closes the socket on every return, also while its connect is still pending.
struct ProbeSocket {
    SOCKET socket = INVALID_SOCKET;
    ~ProbeSocket()
    {
        if (socket != INVALID_SOCKET)
            closesocket(socket);
    }
};

}  // namespace

// interrupted is asked before each wait of up to 50 ms, and only while the connect is pending.
ServerProbe ProbeServer(const std::string &address, const std::function<bool()> &interrupted)
{
    char scheme[16] = {};
    char host[256] = {};
    int port = -1;
    av_url_split(scheme, sizeof scheme, nullptr, 0, host, sizeof host, &port, nullptr, 0, address.c_str());
    int defaultPort = 0;
    for (const DefaultPort &tcp : kTcpSchemes) {
        if (_stricmp(scheme, tcp.scheme) == 0)
            defaultPort = tcp.port;
    }
    if (!host[0] || defaultPort == 0)
        return ServerProbe::Reachable;
    // av_url_split leaves -1 when the address names no port, so plain http takes 80. A port such
    // as 70000 is replaced too.
    if (port <= 0 || port > 65535)
        port = defaultPort;

    addrinfo hints = {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    AddressList found;
    const int looked = getaddrinfo(host, std::to_string(port).c_str(), &hints, &found.first);
    // Only "no such name" counts; a failing resolver is left to FFmpeg.
    if (looked == WSAHOST_NOT_FOUND || looked == WSANO_DATA)
        return ServerProbe::NoSuchHost;
    if (looked != 0 || !found.first)
        return ServerProbe::Reachable;

    ProbeSocket probe;
    probe.socket = socket(found.first->ai_family, SOCK_STREAM, IPPROTO_TCP);
    // Without this, connect would block and interrupted could not be asked. WSAEWOULDBLOCK below
    // means the connect is under way.
    u_long nonBlocking = 1;
    if (probe.socket == INVALID_SOCKET || ioctlsocket(probe.socket, FIONBIO, &nonBlocking) != 0)
        return ServerProbe::Reachable;
    if (connect(probe.socket, found.first->ai_addr, static_cast<int>(found.first->ai_addrlen)) == 0)
        return ServerProbe::Reachable;
    if (WSAGetLastError() != WSAEWOULDBLOCK)
        return ServerProbe::Reachable;
    for (;;) {
        if (interrupted())
            return ServerProbe::Interrupted;
        // Built anew in each round, because select overwrites the sets with its result.
        fd_set writable;
        fd_set failed;
        FD_ZERO(&writable);
        FD_ZERO(&failed);
        FD_SET(probe.socket, &writable);
        // Winsock reports a failed connect in this set, not in the writable one.
        FD_SET(probe.socket, &failed);
        timeval step = {0, 50 * 1000};
        const int ready = select(0, nullptr, &writable, &failed, &step);
        if (ready < 0)
            return ServerProbe::Reachable;
        if (ready == 0)
            continue;
        if (FD_ISSET(probe.socket, &writable))
            return ServerProbe::Reachable;
        // The socket's pending error tells why the connect failed. A timeout is no refusal, so it
        // counts as Reachable.
        int error = 0;
        int length = sizeof error;
        getsockopt(probe.socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char *>(&error), &length);
        // Refused, reset or unreachable: nothing listens there.
        return error == WSAETIMEDOUT ? ServerProbe::Reachable : ServerProbe::Refused;
    }
}
