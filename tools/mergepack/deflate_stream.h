// Compressing a container image into the stream the installer carries.
#pragma once

#include <cstddef>
#include <vector>

enum class StreamWrapper {
    Zlib, // what the installer reads: RFC 1950 header and Adler-32 trailer
    Gzip, // for refusal fixtures only
};

// One deflate stream at zlib's default level; false when zlib fails.
bool DeflateImage(const unsigned char *image, size_t size, StreamWrapper wrapper, std::vector<unsigned char> &stream);

// The same, handing zlib the image at most `piece` bytes at a time: zlib
// counts what it is given in 32 bits, so a larger image goes in pieces.
bool DeflateInPieces(const unsigned char *image, size_t size, StreamWrapper wrapper, size_t piece,
                     std::vector<unsigned char> &stream);
