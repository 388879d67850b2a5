#include "gzip_body.h"

#include <zlib.h>

namespace tvdesk {

namespace {

// zlib's window bits for a gzip header and trailer.
constexpr int kGzipWindow = 16 + MAX_WBITS;
constexpr std::size_t kStep = 256 * 1024;

InflatedBody Refused(const char *error)
{
    InflatedBody body;
    body.error = error;
    return body;
}

struct Inflater {
    z_stream stream = {};
    bool ready = inflateInit2(&stream, kGzipWindow) == Z_OK;
    ~Inflater()
    {
        if (ready)
            inflateEnd(&stream);
    }
};

}  // namespace

InflatedBody InflateGzip(std::string_view compressed, std::size_t most)
{
    Inflater inflater;
    if (!inflater.ready)
        return Refused("the compressed list cannot be unpacked");
    z_stream &stream = inflater.stream;
    // The list's bound keeps every length within zlib's uInt.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    InflatedBody body;
    int result = Z_OK;
    while (result == Z_OK) {
        const std::size_t filled = body.bytes.size();
        // One byte past the bound tells a list over it from one that ends there.
        const std::size_t room = std::min(kStep, most + 1 - filled);
        body.bytes.resize(filled + room);
        stream.next_out = reinterpret_cast<Bytef *>(&body.bytes[filled]);
        stream.avail_out = static_cast<uInt>(room);
        result = inflate(&stream, Z_NO_FLUSH);
        body.bytes.resize(filled + room - stream.avail_out);
        if (body.bytes.size() > most)
            return Refused("the list is over 64 MiB");
        if (result == Z_BUF_ERROR && stream.avail_in == 0)
            return Refused("the compressed list breaks off");
    }
    if (result != Z_STREAM_END)
        return Refused("the compressed list is damaged");
    if (stream.avail_in != 0)
        return Refused("bytes follow the compressed list");
    body.ok = true;
    return body;
}

}  // namespace tvdesk
