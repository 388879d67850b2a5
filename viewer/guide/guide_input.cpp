/*
 * Turns a byte source into chunks of XML text for a receiver. ForEachXmlChunk looks at the first
 * bytes, picks GzipChunks or PlainChunks by them, and passes on the buffer already filled, so
 * those bytes are not lost. Both paths refill that buffer through ReadAtLeast and count through
 * WithinBound; the gzip path counts compressed and inflated bytes separately. Reading ends at the
 * source's end, at the bound, on a failure, or when the receiver returns false.
 */
#include "guide_input.h"

#include <zlib.h>

#include <vector>

namespace tvdesk {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

// Fills `buffer` from the source until it holds `wanted` bytes or the
// source ends; false when the source fails.
bool ReadAtLeast(const GuideByteSource &source, std::vector<char> &buffer, std::size_t &held, std::size_t wanted)
{
    // A source may give fewer bytes than asked for, so it is called until enough are held; it may
    // also fill the buffer far past `wanted`. The source's end still returns true: the caller sees
    // it by `held` staying below `wanted`.
    while (held < wanted) {
        const std::ptrdiff_t got = source(buffer.data() + held, buffer.size() - held);
        // A count larger than the room offered is a failure too, as it would put `held` past the
        // buffer's end.
        if (got < 0 || static_cast<std::size_t>(got) > buffer.size() - held)
            return false;
        if (got == 0)
            break;
        held += static_cast<std::size_t>(got);
    }
    return true;
}

// Counts the bytes against the bound: false once it is passed, with `size`
// cut to what still fits.
bool WithinBound(std::uint64_t &counted, std::uint64_t mostBytes, std::size_t &size)
{
    // Reaching the bound exactly still fits. With 90 counted, a bound of 100 and a size of 30,
    // `size` becomes 10, `counted` becomes 100 and the answer is false.
    if (counted + size > mostBytes) {
        size = static_cast<std::size_t>(mostBytes - counted);
        counted = mostBytes;
        return false;
    }
    counted += size;
    return true;
}

// The inflater, ended on every path.
struct Inflater {
    z_stream stream{};
    // Set once inflateInit2 has succeeded, so that inflateEnd is not called on a stream that was
    // never set up.
    bool started = false;
    ~Inflater()
    {
        if (started)
            inflateEnd(&stream);
    }
};

GuideInputResult Failure(const char *what)
{
    return {GuideInputEnd::Failed, what};
}

GuideInputResult PlainChunks(const GuideByteSource &source, std::vector<char> &buffer, std::size_t held,
                             std::uint64_t mostBytes, const std::function<bool(const char *, std::size_t)> &onXml)
{
    std::uint64_t counted = 0;
    while (held > 0) {
        const bool within = WithinBound(counted, mostBytes, held);
        // The part that still fits is handed on before the bound is reported, so the receiver gets
        // the text right up to it.
        if (held > 0 && !onXml(buffer.data(), held))
            return {GuideInputEnd::Stopped, {}};
        if (!within)
            return {GuideInputEnd::OverBound, {}};
        held = 0;
        if (!ReadAtLeast(source, buffer, held, 1))
            return Failure("the file could not be read to its end");
    }
    return {};
}

GuideInputResult GzipChunks(const GuideByteSource &source, std::vector<char> &buffer, std::size_t held,
                            std::uint64_t mostBytes, const std::function<bool(const char *, std::size_t)> &onXml)
{
    Inflater inflater;
    // 16 + MAX_WBITS: a gzip wrapper, not zlib's.
    if (inflateInit2(&inflater.stream, 16 + MAX_WBITS) != Z_OK)
        return Failure("the gzip stream cannot be inflated");
    inflater.started = true;
    z_stream &stream = inflater.stream;
    std::vector<char> out(kChunkBytes);
    std::uint64_t read = held;
    std::uint64_t counted = 0;
    bool memberEnded = false;
    stream.next_in = reinterpret_cast<Bytef *>(buffer.data());
    stream.avail_in = static_cast<uInt>(held);
    for (;;) {
        // New input is fetched only when the inflater has used up the last: one compressed chunk
        // can fill `out` many times over.
        if (stream.avail_in == 0) {
            held = 0;
            if (!ReadAtLeast(source, buffer, held, 1))
                return Failure("the file could not be read to its end");
            // The source may end only right after a member's end; anywhere else the stream was cut
            // short.
            if (held == 0)
                return memberEnded ? GuideInputResult{} : Failure("the gzip stream ends early");
            // A compressed chunk that passes the bound is dropped whole, so the cut `size` is not
            // used.
            std::size_t size = held;
            if (!WithinBound(read, mostBytes, size))
                return {GuideInputEnd::OverBound, {}};
            stream.next_in = reinterpret_cast<Bytef *>(buffer.data());
            stream.avail_in = static_cast<uInt>(held);
        }
        if (memberEnded) {
            // Another member follows.
            if (inflateReset(&stream) != Z_OK)
                return Failure("the gzip stream cannot be inflated");
            memberEnded = false;
        }
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        // Z_BUF_ERROR only says that this call could make no progress, so the loop goes on.
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            return Failure("the gzip stream is damaged");
        std::size_t size = out.size() - stream.avail_out;
        const bool within = WithinBound(counted, mostBytes, size);
        if (size > 0 && !onXml(out.data(), size))
            return {GuideInputEnd::Stopped, {}};
        if (!within)
            return {GuideInputEnd::OverBound, {}};
        memberEnded = status == Z_STREAM_END;
    }
}

}  // namespace

GuideInputResult ForEachXmlChunk(const GuideByteSource &source, std::uint64_t mostBytes,
                                 const std::function<bool(const char *, std::size_t)> &onXml)
{
    std::vector<char> buffer(kChunkBytes);
    std::size_t held = 0;
    // Two bytes are needed to tell gzip, and a source may give them one at a time. A shorter
    // source is taken as plain, and an empty one ends Whole without a call to `onXml`.
    if (!ReadAtLeast(source, buffer, held, 2))
        return Failure("the file could not be read to its end");
    const bool gzip = held >= 2 && static_cast<unsigned char>(buffer[0]) == 0x1F &&
                      static_cast<unsigned char>(buffer[1]) == 0x8B;
    return gzip ? GzipChunks(source, buffer, held, mostBytes, onXml)
                : PlainChunks(source, buffer, held, mostBytes, onXml);
}

}  // namespace tvdesk
