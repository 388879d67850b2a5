// Bytes gzipped in memory, for the tests of what reads gzip.
#pragma once

#include <string>
#include <string_view>

namespace tvdesk_test {

// One gzip member holding the bytes.
std::string GzipOf(std::string_view bytes);

}  // namespace tvdesk_test
