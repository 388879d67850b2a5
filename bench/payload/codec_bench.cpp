// Figures for the payload codec: InflateFile streaming file to file against
// a plain 4 KiB read/inflate/write loop over the same files (the codec should
// cost no more than that loop) and against zlib's one-call uncompress from
// memory to memory on the same stream, the installer's inflation that
// follows the container's layout against the plain one, and the codec's peak
// memory on a 10 MB and a 100 MB payload, which should not depend on the
// payload's size.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <time.h>
#include <malloc.h>
#include <unistd.h>

#include <zlib.h>

#include "compressed_file_codec.h"
#include "merge_data_file.h"
#include "merge_data_inflate.h"

using namespace plugsetup;

namespace {

constexpr size_t kMegabyte = 1000 * 1000;

// Text-like runs broken by noise: deflate finds work, but not a trivial one.
std::vector<unsigned char> PayloadData(size_t size)
{
    static const char kWords[][8] = {"player", "control", "install", "QTVN", "live", "channel", "stream", "update"};
    std::vector<unsigned char> data(size);
    unsigned state = 12345;
    size_t i = 0;
    while (i < size) {
        state = state * 1103515245u + 12345u;
        if ((state >> 16) % 5 == 0) {
            data[i++] = static_cast<unsigned char>(state >> 8);
            continue;
        }
        for (const char *c = kWords[(state >> 20) % 8]; *c != '\0' && i < size; ++c)
            data[i++] = static_cast<unsigned char>(*c);
    }
    return data;
}

// A container carrying the data as one file: header, one record, body.
std::vector<unsigned char> ContainerOf(const std::vector<unsigned char> &data)
{
    MergeDataFile header{};
    header.fileCount = 1;
    FileRecord record{};
    record.sizeLow = static_cast<uint32_t>(data.size());
    memcpy(record.fileName, "payload.bin", sizeof "payload.bin");
    std::vector<unsigned char> image(sizeof header + sizeof record);
    memcpy(image.data(), &header, sizeof header);
    memcpy(image.data() + sizeof header, &record, sizeof record);
    image.insert(image.end(), data.begin(), data.end());
    return image;
}

std::vector<unsigned char> Compress(const std::vector<unsigned char> &data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<unsigned char> stream(size);
    if (compress2(stream.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
        fprintf(stderr, "codec_bench: compress2 failed\n");
        exit(1);
    }
    stream.resize(size);
    return stream;
}

bool WriteFile(const std::string &path, const std::vector<unsigned char> &bytes)
{
    FILE *file = fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return fclose(file) == 0 && written;
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Best of a few runs, to keep one slow run from deciding the figure.
template <typename Run>
double BestSeconds(Run run)
{
    double best = 1e30;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const double seconds = Seconds(start);
        if (seconds < best)
            best = seconds;
    }
    return best;
}

// The processor time of this process (user and system), which the load of
// other programs on a shared machine disturbs far less than the clock.
double ProcessorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct Timing {
    double wall = 1e30;
    double processor = 1e30;
};

template <typename Run>
void TimeOnce(Run run, Timing &best)
{
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = ProcessorSeconds();
    run();
    best.processor = std::min(best.processor, ProcessorSeconds() - processorStart);
    best.wall = std::min(best.wall, Seconds(start));
}

// Best of a few runs of each, taken in turns, so that a change in the
// machine's load meets both alike; each goes first as often as the other, so
// neither always pays for writing back what the one before it wrote.
template <typename First, typename Second>
void BestInTurns(First first, Second second, Timing &firstBest, Timing &secondBest)
{
    for (int i = 0; i < 10; ++i) {
        if (i % 2 == 0) {
            TimeOnce(first, firstBest);
            TimeOnce(second, secondBest);
        } else {
            TimeOnce(second, secondBest);
            TimeOnce(first, firstBest);
        }
    }
}

// The loop a codec is held against: read 4 KiB, inflate it into 4 KiB
// pieces, write each piece at once, with the system's calls and nothing else.
int PlainLoopInflate(const char *inputPath, const char *outputPath)
{
    const int input = open(inputPath, O_RDONLY);
    const int output = open(outputPath, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    z_stream z{};
    int result = input >= 0 && output >= 0 ? inflateInit(&z) : Z_ERRNO;
    unsigned char in[4096];
    unsigned char out[4096];
    while (result == Z_OK) {
        const ssize_t count = read(input, in, sizeof in);
        if (count <= 0) {
            result = count < 0 ? Z_ERRNO : Z_BUF_ERROR;
            break;
        }
        z.next_in = in;
        z.avail_in = static_cast<uInt>(count);
        do {
            z.next_out = out;
            z.avail_out = sizeof out;
            result = inflate(&z, Z_NO_FLUSH);
            const ssize_t have = static_cast<ssize_t>(sizeof out - z.avail_out);
            if (have > 0 && write(output, out, static_cast<size_t>(have)) != have)
                result = Z_ERRNO;
        } while (result == Z_OK && z.avail_out == 0);
    }
    inflateEnd(&z);
    if (input >= 0)
        close(input);
    if (output >= 0 && close(output) != 0)
        result = Z_ERRNO;
    return result == Z_STREAM_END ? 0 : result;
}

// Counts what zlib allocates through the stream's allocator, and samples the
// whole heap in use (zlib, the C streams' buffers) at every progress step.
struct MeasuringCodec final : CompressedFileCodec {
    size_t zlibInUse = 0;
    size_t zlibPeak = 0;
    size_t heapBase = 0;
    size_t heapPeak = 0;

    MeasuringCodec()
    {
        zalloc = Allocate;
        zfree = Release;
        opaque = this;
    }

    static voidpf Allocate(voidpf opaque, uInt items, uInt size)
    {
        auto *self = static_cast<MeasuringCodec *>(opaque);
        const size_t bytes = static_cast<size_t>(items) * size;
        auto *block = static_cast<size_t *>(malloc(bytes + sizeof(size_t)));
        if (block == nullptr)
            return Z_NULL;
        *block = bytes;
        self->zlibInUse += bytes;
        if (self->zlibInUse > self->zlibPeak)
            self->zlibPeak = self->zlibInUse;
        return block + 1;
    }

    static void Release(voidpf opaque, voidpf address)
    {
        auto *self = static_cast<MeasuringCodec *>(opaque);
        size_t *block = static_cast<size_t *>(address) - 1;
        self->zlibInUse -= *block;
        free(block);
    }

    void OnProgress(int) override
    {
        const size_t inUse = mallinfo2().uordblks;
        if (inUse > heapPeak)
            heapPeak = inUse;
    }
};

struct Scratch {
    std::string folder;
    Scratch()
    {
        char pattern[] = "/tmp/codec-bench-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            perror("codec_bench: mkdtemp");
            exit(1);
        }
        folder = pattern;
    }
    ~Scratch()
    {
        remove(File("payload.z").c_str());
        remove(File("payload.out").c_str());
        rmdir(folder.c_str());
    }
    std::string File(const char *name) const { return folder + "/" + name; }
};

void MeasureMemory(const Scratch &scratch, size_t payloadBytes)
{
    auto *codec = new MeasuringCodec;
    codec->heapBase = mallinfo2().uordblks;
    codec->heapPeak = codec->heapBase;
    const CodecResult result =
        codec->DecompressFile(scratch.File("payload.z").c_str(), scratch.File("payload.out").c_str());
    printf("%4zu MB payload: result %s, codec object %zu bytes, zlib peak %zu bytes, heap growth during the run "
           "%zu bytes\n",
           payloadBytes / kMegabyte, CodecResultName(result), sizeof(CompressedFileCodec), codec->zlibPeak,
           codec->heapPeak - codec->heapBase);
    delete codec;
}

bool WritePayload(const Scratch &scratch, const std::vector<unsigned char> &stream)
{
    if (WriteFile(scratch.File("payload.z"), stream))
        return true;
    fprintf(stderr, "codec_bench: cannot write the payload in %s\n", scratch.folder.c_str());
    return false;
}

} // namespace

int main()
{
    Scratch scratch;
    const size_t megabytes = 100;
    const std::vector<unsigned char> data = PayloadData(megabytes * kMegabyte);
    const std::vector<unsigned char> stream = Compress(data);
    if (!WritePayload(scratch, stream))
        return 1;
    printf("payload: %zu bytes, stream: %zu bytes (%.1f %%)\n", data.size(), stream.size(),
           100.0 * static_cast<double>(stream.size()) / static_cast<double>(data.size()));

    // The first outcome other than Ok, or Ok.
    CodecResult inflateResult = CodecResult::Ok;
    const auto keep = [&](CodecResult result) {
        if (inflateResult == CodecResult::Ok)
            inflateResult = result;
    };
    int plainLoopResult = 0;
    Timing codecTiming;
    Timing plainTiming;
    BestInTurns(
        [&] { keep(InflateFile(scratch.File("payload.z").c_str(), scratch.File("payload.out").c_str())); },
        [&] {
            plainLoopResult |=
                PlainLoopInflate(scratch.File("payload.z").c_str(), scratch.File("payload.out").c_str());
        },
        codecTiming, plainTiming);
    const double fileToFile = codecTiming.wall;
    std::vector<unsigned char> out(data.size());
    int uncompressResult = 0;
    const double memoryToMemory = BestSeconds([&] {
        uLongf size = static_cast<uLongf>(out.size());
        uncompressResult = uncompress(out.data(), &size, stream.data(), static_cast<uLong>(stream.size()));
    });
    const double mb = static_cast<double>(data.size()) / kMegabyte;
    printf("InflateFile, file to file:       %.3f s (%.0f MB/s), result %s\n", fileToFile, mb / fileToFile,
           CodecResultName(inflateResult));
    printf("plain 4 KiB loop, file to file:  %.3f s (%.0f MB/s), result %d\n", plainTiming.wall,
           mb / plainTiming.wall, plainLoopResult);
    printf("ratio InflateFile / plain loop:  %.3f wall clock, %.3f processor time (%.3f s / %.3f s)\n",
           codecTiming.wall / plainTiming.wall, codecTiming.processor / plainTiming.processor,
           codecTiming.processor, plainTiming.processor);
    printf("uncompress, memory to memory:    %.3f s (%.0f MB/s), result %d\n", memoryToMemory, mb / memoryToMemory,
           uncompressResult);
    printf("ratio InflateFile / uncompress:  %.2f\n", fileToFile / memoryToMemory);

    // The same payload as a container: what following its layout costs.
    if (!WritePayload(scratch, Compress(ContainerOf(data))))
        return 1;
    const double plain = BestSeconds([&] {
        keep(InflateFile(scratch.File("payload.z").c_str(), scratch.File("payload.out").c_str()));
    });
    const double watched = BestSeconds([&] {
        keep(InflateMergeDataFile(scratch.File("payload.z").c_str(), scratch.File("payload.out").c_str()).result);
    });
    printf("container: InflateFile %.3f s, InflateMergeDataFile %.3f s (ratio %.3f), result %s\n", plain, watched,
           watched / plain, CodecResultName(inflateResult));

    if (!WritePayload(scratch, stream))
        return 1;
    MeasureMemory(scratch, data.size());
    const std::vector<unsigned char> small = PayloadData(10 * kMegabyte);
    if (!WritePayload(scratch, Compress(small)))
        return 1;
    MeasureMemory(scratch, small.size());
    return inflateResult == CodecResult::Ok && plainLoopResult == 0 && uncompressResult == Z_OK ? 0 : 1;
}
