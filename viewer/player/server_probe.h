// The engine's own first look at a stream's server, before FFmpeg opens it:
// FFmpeg reports a host that does not resolve as a plain input/output error,
// and on Windows its connect waits only for a writable socket, so a refused
// connection (which select reports as an exception) looks like a time-out
// after five seconds. One look-up and one connect tell both at once.
#pragma once

#include <functional>
#include <string>

enum class ServerProbe {
    Reachable,    // it answered, or the address is not ours to probe (udp, rtp, no host)
    NoSuchHost,
    Refused,
    Interrupted,  // `interrupted` said so (a stop or the connect deadline)
};

// `address` is an ASCII stream address; `interrupted` is asked every 50 ms
// while the connect waits.
ServerProbe ProbeServer(const std::string &address, const std::function<bool()> &interrupted);
