#include "deflate_stream.h"

#include <zlib.h>

namespace {

int WindowBits(StreamWrapper wrapper)
{
    // 15 is a 32 KiB window; adding 16 asks for the gzip wrapper instead.
    return wrapper == StreamWrapper::Gzip ? 15 + 16 : 15;
}

struct DeflateOwner {
    z_stream stream{};
    bool started = false;
    ~DeflateOwner()
    {
        if (started)
            deflateEnd(&stream);
    }
};

} // namespace

bool DeflateImage(const std::vector<unsigned char> &image, StreamWrapper wrapper,
                  std::vector<unsigned char> &stream)
{
    DeflateOwner owner;
    z_stream &z = owner.stream;
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(wrapper), 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    owner.started = true;

    stream.assign(deflateBound(&z, static_cast<uLong>(image.size())), 0);
    z.next_in = const_cast<Bytef *>(image.data());
    z.avail_in = static_cast<uInt>(image.size());
    z.next_out = stream.data();
    z.avail_out = static_cast<uInt>(stream.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END)
        return false;
    stream.resize(z.total_out);
    return true;
}
