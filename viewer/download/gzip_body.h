// A gzip-encoded answer (Content-Encoding: gzip) made whole again, within
// the list's bound: the system's WinHTTP cannot do it under Wine 8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tvdesk {

struct InflatedBody {
    bool ok = false;
    std::string bytes;
    std::string error;  // when not ok
};

// The bytes of one whole gzip member; refused when it is damaged, breaks
// off, has bytes after its end, or inflates to more than `most`.
InflatedBody InflateGzip(std::string_view compressed, std::size_t most);

}  // namespace tvdesk
