// Compressing a container image into the stream the installer carries.
#pragma once

#include <vector>

enum class StreamWrapper {
    Zlib, // what the installer reads: RFC 1950 header and Adler-32 trailer
    Gzip, // for refusal fixtures only
};

// One deflate stream at zlib's default level; false when zlib fails.
bool DeflateImage(const std::vector<unsigned char> &image, StreamWrapper wrapper,
                  std::vector<unsigned char> &stream);
