// The codec on arbitrary bytes: the plain decompression, and the installer's
// inflation that stops where the container's layout is refused. The stopped
// output must be the start of the plain one, and end within one 4 KiB piece
// of the refusal.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>
#include <zlib.h>

#include "compressed_file_codec.h"
#include "file_bytes.h"
#include "fuzz_require.h"
#include "merge_data_inflate.h"
#include "merge_stream.h"

using namespace plugsetup;

namespace {

std::string folderPath;

void RemoveFolder()
{
    for (const char *name : {"/input", "/watched"})
        remove((folderPath + name).c_str());
    rmdir(folderPath.c_str());
}

// One folder for the whole run, in memory where the system offers it,
// removed when the run ends.
const std::string &Folder()
{
    static const std::string folder = [] {
        const char *base = getenv("TMPDIR");
        std::string pattern = base != nullptr && base[0] != '\0' ? base
                              : access("/dev/shm", W_OK) == 0    ? "/dev/shm"
                                                                 : "/tmp";
        pattern += "/fuzz-codec-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        Require(mkdtemp(name.data()) != nullptr);
        folderPath = name.data();
        atexit(RemoveFolder);
        return folderPath;
    }();
    return folder;
}

// The plain decompression, its output not kept: its length and the CRC-32
// of its first `prefix` bytes, seen through the codec's output notification.
struct DigestCodec final : CompressedFileCodec {
    size_t prefix = 0;
    size_t length = 0;
    uLong prefixCrc = crc32(0, Z_NULL, 0);

    void OnOutput(const unsigned char *bytes, unsigned count) override
    {
        if (length < prefix) {
            const size_t take = std::min<size_t>(count, prefix - length);
            prefixCrc = crc32(prefixCrc, bytes, static_cast<uInt>(take));
        }
        length += count;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input = Folder() + "/input";
    const std::string watched = Folder() + "/watched";
    std::string error;
    Require(WriteFileBytes(input, std::vector<unsigned char>(data, data + size), error));

    const MergeInflation inflation = InflateMergeDataFile(input.c_str(), watched.c_str());
    std::vector<unsigned char> watchedBytes;
    Require(ReadFileBytes(watched, watchedBytes, error));

    // The codec is over 8 KiB: on the heap, as InflateFile makes it.
    const std::unique_ptr<DigestCodec> plain = std::make_unique<DigestCodec>();
    plain->prefix = watchedBytes.size();
    const CodecResult plainResult = plain->DecompressFile(input.c_str(), "/dev/null");

    // Whatever stopped it, the watched output is the plain one's start.
    Require(watchedBytes.size() <= plain->length);
    Require(crc32(crc32(0, Z_NULL, 0), watchedBytes.data(), static_cast<uInt>(watchedBytes.size())) ==
            plain->prefixCrc);
    if (inflation.result == CodecResult::Refused) {
        Require(inflation.refusal != MergeCheck::Ok);
        MergeStream stream;
        Require(!FeedMergeStream(stream, watchedBytes.data(), watchedBytes.size()));
        Require(stream.refusal == inflation.refusal && stream.badRecord == inflation.badRecord);
        if (inflation.refusal == MergeCheck::LongerThanDeclared)
            Require(watchedBytes.size() <= stream.declaredLength + sizeof plain->outputBuffer);
    } else {
        Require(inflation.refusal == MergeCheck::Ok);
        Require(inflation.result == plainResult);
        Require(watchedBytes.size() == plain->length);
    }
    return 0;
}
