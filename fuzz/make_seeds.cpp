// Writes the seed corpus: every damaged payload mergepack forges and two
// valid ones, as inflated images for fuzz_container and as carried streams
// for fuzz_codec.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "container_image.h"
#include "deflate_stream.h"
#include "file_bytes.h"
#include "forged_payloads.h"

namespace {

using Bytes = std::vector<unsigned char>;

// libFuzzer's inputs stay small; a seed keeps the start of a larger image,
// which is where the reader decides.
constexpr size_t kLongestSeed = 8 * 1024;

CarriedFile File(const std::string &name, const std::string &text)
{
    return {name, Bytes(text.begin(), text.end()), {}};
}

bool Write(const std::string &path, Bytes bytes)
{
    if (bytes.size() > kLongestSeed)
        bytes.resize(kLongestSeed);
    std::string error;
    if (!WriteFileBytes(path, bytes, error)) {
        fprintf(stderr, "make_seeds: %s\n", error.c_str());
        return false;
    }
    return true;
}

bool WriteValid(const std::string &corpus, const std::string &name, const std::string &mainName,
                const std::vector<CarriedFile> &files)
{
    Bytes image, stream;
    return BuildContainerImage(mainName, files, image) &&
           DeflateImage(image.data(), image.size(), StreamWrapper::Zlib, stream) &&
           Write(corpus + "/container/" + name, image) && Write(corpus + "/codec/" + name, stream);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fputs("usage: make_seeds CORPUS (with the folders CORPUS/container and CORPUS/codec)\n", stderr);
        return 2;
    }
    const std::string corpus = argv[1];
    bool ok = true;
    std::set<Bytes> images;
    for (const ForgeKind &kind : ForgeKinds()) {
        Bytes image, stream;
        ok = ok && ForgeImage(kind.name, image) && ForgePayload(kind.name, stream) &&
             Write(corpus + "/codec/" + kind.name, stream);
        // Two kinds differ only in how the same image is carried.
        if (ok && images.insert(image).second)
            ok = Write(corpus + "/container/" + kind.name, image);
    }
    ok = ok && WriteValid(corpus, "valid", "QTVNPlayer.ocx",
                          {File("QTVNPlayer.ocx", "player control"), File("QTVNUpdateInstall.dll", "update"),
                           File("Vaso_QTVN.dll", "support library")});
    // A name with the GBK trail byte 0x5C, and a main name in full-width
    // letters of the other case.
    ok = ok && WriteValid(corpus, "gbknames", "\xA3\xE1.ocx",
                          {File("\xA3\xC1.ocx", "full-width A"), File("\xD5\x5C.dat", "trail byte 0x5C")});
    return ok ? 0 : 1;
}
