/*
 * Compresses a memory block into a single zlib or gzip stream held in a vector. DeflateImage is
 * DeflateInPieces with the largest piece zlib can count; the loop there refills input and output
 * separately, each only when it has run out. On failure the output vector may hold a partial
 * stream, so callers must go by the result.
 */
#include "deflate_stream.h"

#include <algorithm>
#include <climits>

#include <zlib.h>

namespace {

int WindowBits(StreamWrapper wrapper)
{
    // 15 is a 32 KiB window; adding 16 asks for the gzip wrapper instead.
    return wrapper == StreamWrapper::Gzip ? 15 + 16 : 15;
}

// Ends the zlib state on every return path, but only once deflateInit2 has succeeded and started
// is set.
struct DeflateOwner {
    z_stream stream{};
    bool started = false;
    ~DeflateOwner()
    {
        if (started)
            deflateEnd(&stream);
    }
};

constexpr size_t kOutputPiece = 1 << 16;

} // namespace

bool DeflateImage(const unsigned char *image, size_t size, StreamWrapper wrapper, std::vector<unsigned char> &stream)
{
    return DeflateInPieces(image, size, wrapper, UINT_MAX, stream);
}

bool DeflateInPieces(const unsigned char *image, size_t size, StreamWrapper wrapper, size_t piece,
                     std::vector<unsigned char> &stream)
{
    DeflateOwner owner;
    z_stream &z = owner.stream;
    if (piece == 0 || deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(wrapper), 8,
                                   Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    owner.started = true;
    piece = std::min<size_t>(piece, UINT_MAX);

    stream.clear();
    size_t left = size;
    int status = Z_OK;
    while (status == Z_OK) {
        if (z.avail_in == 0 && left > 0) {
            const size_t take = std::min(left, piece);
            z.next_in = const_cast<Bytef *>(image + (size - left));
            z.avail_in = static_cast<uInt>(take);
            left -= take;
        }
        // Growing may move the vector's storage, so next_out is taken afresh after each resize.
        if (z.avail_out == 0) {
            const size_t written = stream.size();
            stream.resize(written + kOutputPiece);
            z.next_out = stream.data() + written;
            z.avail_out = static_cast<uInt>(kOutputPiece);
        }
        // Z_FINISH goes with the last piece, and stays on while zlib still has output to drain.
        status = deflate(&z, left == 0 ? Z_FINISH : Z_NO_FLUSH);
        // With input and room to spare, no progress means a fault.
        if (status == Z_BUF_ERROR)
            return false;
    }
    // Cuts the unused tail: a 100-byte stream leaves 65436 of the first 65536 bytes free, and 100
    // remain.
    stream.resize(stream.size() - z.avail_out);
    return status == Z_STREAM_END;
}
